/*
 * Asks for the end of the game by raising a flag on a shared service, without ending the process
 * here.
 */
#include "garage/widgets/quit_game.h"

#include "engine/platform/application.h"

void QuitGame::Quit() {
    Service<engine::QuitRequest>().requested = true;
}
