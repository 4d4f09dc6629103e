/*
 * Draws an index into the picture list and gives that picture to the Image on the same object; an
 * empty list logs a warning and leaves the picture as it was.
 */
#include "garage/widgets/random_image_selector.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

using namespace engine;

void RandomImageSelector::Start() {
    imageComponent = Object().Get<Image>();
    if (images.empty()) return LogWarning("Массив картинок пуст!");
    const int index = Service<Random>().Range(0, static_cast<int>(images.size()));
    imageComponent->picture = images[index];
}
