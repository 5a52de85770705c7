/*
 * Passes the link supplied by the engine's StoreLink to the application to open; reflection
 * exposes the handler by name.
 */
#include "game/ui/ShareLinkScript.h"

#include "engine/core/Application.h"
#include "engine/core/Reflection.h"
#include "engine/services/UrlOpener.h"

void ShareLinkScript::ShareTheGame() { engine::Application::OpenURL(engine::StoreLink()); }

void ShareLinkScript::Reflect(engine::TypeBuilder<ShareLinkScript>& t) {
    t.Method("ShareTheGame", &ShareLinkScript::ShareTheGame);
}

COURIER_TYPE(ShareLinkScript)
