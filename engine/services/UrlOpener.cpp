/*
 * Decides which links may be opened and passes them to SDL, or only to the log in a headless run.
 * IsWebLink is the one test for both sources of links: the store link when the project settings
 * are read, and each link given to OpenLink. The store link sits in a single string that is filled
 * only after passing that test.
 */
#include "engine/services/UrlOpener.h"

#include <cctype>

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include "engine/content/ProjectSettings.h"
#include "engine/core/LoadErrors.h"
#include "engine/core/Log.h"
#include "engine/services/internal/UrlHandler.h"

namespace engine {
namespace {

std::string& Link() {
    static std::string link;
    return link;
}

// Only text is lowered, so prefix must be given in lower case. The cast keeps tolower defined for
// bytes above 0x7f.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The link as a log line may show it: control characters become '?'.
std::string Printable(std::string_view url) {
    std::string out(url.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

void ReadStoreLink(const nlohmann::json* value, LoadErrors& errors) {
    // Cleared before any check, so a missing or refused setting does not leave an earlier link in
    // place.
    Link().clear();
    if (!value) return;
    if (!value->is_string() || !IsWebLink(value->get<std::string>())) {
        errors.Add("project.json: /storeLink: expected an http or https link");
        return;
    }
    Link() = value->get<std::string>();
}

const bool kSection = RegisterProjectSection("storeLink", &ReadStoreLink);

}  // namespace

bool IsWebLink(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;  // no host
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

const std::string& StoreLink() { return Link(); }

namespace services {

void OpenLink(std::string_view url, bool headless) {
    if (!IsWebLink(url)) {
        Log::Warning("OpenURL: refused \"" + Printable(url) + "\": only http and https links are opened");
        return;
    }
    if (headless) {
        Log::Info("OpenURL: " + std::string(url));
        return;
    }
    // SDL needs a terminated string, which a view does not promise.
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0) Log::Warning("OpenURL: " + link + " could not be opened: " + SDL_GetError());
    else Log::Info("OpenURL: " + link);
}

}  // namespace services
}  // namespace engine
