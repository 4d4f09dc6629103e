#include "vehicle/car_template.h"

#include "vehicle/car_data.h"

using namespace engine;

namespace Vantor {

Template LoadCarTemplate(Assets& assets, const std::string& dataPath) {
    return [data = ReadCarData(assets, dataPath)](SceneObject& parent) -> SceneObject& {
        SceneObject& root = parent.AddInactiveChild(data.name);
        root.AddChild("FinishTrigger").tag = "Player";
        return root;
    };
}

}  // namespace Vantor
