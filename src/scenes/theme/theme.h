#pragma once

// The parts that every screen is declared from:
//
//     auto shop = ModalWindow(root, "Shop", "Shop.Title", WindowSize::Large);
//     auto list = ScrollGrid(shop.body, {200, 180}, "Shop.Empty");
//     auto& actions = Row(shop.body, {.justify = Align::End});
//     display.buyButton = PrimaryButton(actions, "Shop.Buy");
//
// Containers return their scene object, and everything else its component.

#include "scenes/theme/content.h"
#include "scenes/theme/controls.h"
#include "scenes/theme/layout.h"
#include "scenes/theme/lists.h"
#include "scenes/theme/loading_screen.h"
#include "scenes/theme/style.h"
#include "scenes/theme/windows.h"
