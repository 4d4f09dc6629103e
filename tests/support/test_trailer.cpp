/*
 * Builds the trailer's end of a hitch as a child object with a trigger box and hands it to the
 * trailer as its connector point.
 */
#include "support/test_trailer.h"

#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"

using namespace engine;

SceneObject& AddTrailerHitch(Vantor::TrailerController& trailer, Vec3 localPosition, int layer) {
    SceneObject& hitch = trailer.Object().AddChild("Hitch");
    hitch.SetLocalPosition(localPosition);
    hitch.layer = layer;
    auto& reach = hitch.Add<BoxCollider>();
    reach.isTrigger = true;
    reach.size = Vec3(1.2f);
    trailer.TrailerConnectorPosition = hitch;
    return hitch;
}
