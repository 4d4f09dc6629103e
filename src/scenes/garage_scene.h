/*
 * Declares the garage scene's definition, its builder together with its preload steps.
 */
#pragma once

#include "engine/scene/scene_director.h"

engine::SceneDefinition GarageScene();
