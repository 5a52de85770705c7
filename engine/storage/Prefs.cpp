/*
 * Keeps preferences in a sorted map and stores them as text: a header line, then one line per key
 * with a type letter, the escaped key and the number. Load replaces the map with what Parse
 * accepts, and FlushIfChanged writes Serialize's text back when changed_ is set. Parse and
 * Serialize must stay in step, because a single line that Parse refuses makes the whole file count
 * as damaged. The static Prefs calls forward to the store last given to Prefs::Use.
 */
#include "engine/storage/Prefs.h"

#include <cassert>
#include <charconv>
#include <cstdio>

#include "engine/core/FileAccess.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

constexpr std::string_view kHeader = "courier-prefs 1";

// Escapes what would break the line format: spaces separate the fields, newlines end the line and
// '%' starts an escape. "my key" becomes "my%20key"; bytes from 0x7f up are escaped too, so the
// text stays ASCII.
std::string EncodeKey(std::string_view key) {
    std::string out;
    for (unsigned char c : key) {
        if (c <= ' ' || c == '%' || c >= 0x7f) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool DecodeKey(std::string_view in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        // Two more characters must follow the '%'.
        if (i + 2 >= in.size()) return false;
        unsigned v = 0;
        auto r = std::from_chars(in.data() + i + 1, in.data() + i + 3, v, 16);
        // The pointer check refuses "%4G", where from_chars stops after the 4 without an error.
        if (r.ec != std::errc() || r.ptr != in.data() + i + 3) return false;
        out += static_cast<char>(v);
        i += 2;
    }
    return !out.empty();
}

}  // namespace

void PrefsStore::Load() {
    // Cleared first, so that each early return below leaves an empty store with no write pending.
    values_.clear();
    changed_ = false;
    const FileInfo info = Examine(file_);
    // No file yet is an ordinary start, so nothing is logged.
    if (info.kind == FileKind::Missing) return;
    if (info.kind == FileKind::Folder || info.kind == FileKind::Other) {
        Log::Warning("preferences file " + file_.string() + " is " + KindText(info.kind) +
                     ", not a file; starting with empty preferences");
        return;
    }
    std::string text;
    std::string why;
    // Parse may have added entries before it meets a bad line, so it fills a separate map that is
    // moved in only on success.
    std::map<std::string, PrefValue, std::less<>> parsed;
    if (ReadRegularFile(file_, text, &why)) {
        if (Parse(text, parsed)) {
            values_ = std::move(parsed);
            return;
        }
        why = "damaged";
    } else {
        why = "unreadable (" + why + ")";
    }
    // Kept aside, so that the next write does not replace settings that could not be read.
    const std::filesystem::path aside = FreeAsideName(file_);
    std::error_code ec;
    if (!aside.empty()) std::filesystem::rename(file_, aside, ec);
    Log::Warning("preferences file " + file_.string() + " is " + why + "; " +
                 (aside.empty() || ec ? std::string("it could not be kept aside")
                                      : "kept as " + aside.filename().string()) +
                 " and starting with empty preferences");
}

bool PrefsStore::Parse(std::string_view text, std::map<std::string, PrefValue, std::less<>>& out) {
    size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) return false;  // every line ends with a newline
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (first) {
            if (line != kHeader) return false;
            first = false;
            continue;
        }
        // The shortest valid line has 5 characters, such as "i a 0".
        if (line.size() < 5 || (line[0] != 'i' && line[0] != 'f') || line[1] != ' ') return false;
        const size_t space = line.find(' ', 2);
        if (space == std::string_view::npos) return false;
        std::string key;
        if (!DecodeKey(line.substr(2, space - 2), key)) return false;
        std::string_view num = line.substr(space + 1);
        PrefValue v;
        v.isFloat = line[0] == 'f';
        auto r = v.isFloat ? std::from_chars(num.data(), num.data() + num.size(), v.f)
                           : std::from_chars(num.data(), num.data() + num.size(), v.i);
        // The whole field must be a number: "12x" stops early, and 2147483648 is out of range for
        // an int.
        if (r.ec != std::errc() || r.ptr != num.data() + num.size()) return false;
        // When a key is repeated, its last line wins.
        out[key] = v;
    }
    // Still true when no header was read, so an empty file counts as damaged.
    return !first;
}

std::string PrefsStore::Serialize() const {
    std::string out(kHeader);
    out += '\n';
    // The map iterates in key order, so the same values give the same text whatever order they
    // were set in.
    for (const auto& [key, v] : values_) {
        char num[32];
        auto r = v.isFloat ? std::to_chars(num, num + sizeof num, v.f) : std::to_chars(num, num + sizeof num, v.i);
        out += v.isFloat ? "f " : "i ";
        out += EncodeKey(key);
        out += ' ';
        out.append(num, r.ptr);
        out += '\n';
    }
    return out;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    // A key stored as a float gives the default here; values are not converted between the two
    // types, and GetFloat treats ints the same way.
    return it != values_.end() && !it->second.isFloat ? it->second.i : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isFloat ? it->second.f : defaultValue;
}

void PrefsStore::SetInt(std::string_view key, int value) {
    // An empty key would serialize to a line that DecodeKey refuses, and the next Load would then
    // reject the whole file.
    if (key.empty()) return;
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), PrefValue{}).first;
    if (it->second.isFloat || it->second.i != value) changed_ = true;
    it->second = PrefValue{false, value, 0.0f};
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    if (key.empty()) return;
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), PrefValue{true, 0, value}).first;
        // The new entry already holds the value, so the comparison below would normally see no
        // difference; the flag has to be set here.
        changed_ = true;
    }
    if (!it->second.isFloat || it->second.f != value) changed_ = true;
    it->second = PrefValue{true, 0, value};
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    changed_ = true;
}

void PrefsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    changed_ = true;
}

void PrefsStore::FlushIfChanged() {
    if (!changed_) return;
    // Cleared before the write, so a failure is logged once and not tried again until another
    // change sets the flag.
    changed_ = false;
    std::string error;
    if (!WriteFileAtomically(file_, Serialize(), &error)) Log::Error("preferences not saved: " + error);
}

namespace {
// Not owned: the store must outlive its use here or be replaced through Prefs::Use.
PrefsStore* current = nullptr;
PrefsStore& Store() {
    assert(current && "no Engine");
    return *current;
}
}  // namespace

void Prefs::Use(PrefsStore* store) { current = store; }

int Prefs::GetInt(std::string_view key, int d) { return Store().GetInt(key, d); }
float Prefs::GetFloat(std::string_view key, float d) { return Store().GetFloat(key, d); }
void Prefs::SetInt(std::string_view key, int v) { Store().SetInt(key, v); }
void Prefs::SetFloat(std::string_view key, float v) { Store().SetFloat(key, v); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
void Prefs::Save() { Store().FlushIfChanged(); }

}  // namespace engine
