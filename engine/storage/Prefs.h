#pragma once
// The preferences store: named ints and floats kept in the data folder. Changes are
// written at the end of the frame in which they happen, replacing the file atomically.
// Floats are written in the shortest form that reads back as the same 32-bit value.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

struct PrefValue {
    bool isFloat = false;
    int i = 0;
    float f = 0.0f;
};

class PrefsStore {
public:
    explicit PrefsStore(std::filesystem::path file) : file_(std::move(file)) {}

    // Reads the file. A damaged file is kept aside as "<name>.damaged", reported once as
    // a warning, and the store starts empty.
    void Load();
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the file now if anything changed since the last write.
    void FlushIfChanged();
    const std::filesystem::path& file() const { return file_; }

    // The file's text for the current values.
    std::string Serialize() const;
    // Parses file text; false when it is damaged.
    static bool Parse(std::string_view text, std::map<std::string, PrefValue, std::less<>>& out);

private:
    std::filesystem::path file_;
    std::map<std::string, PrefValue, std::less<>> values_;
    bool changed_ = false;
};

// The current engine's store, with the platform's names.
class Prefs {
public:
    // The store these calls reach (the engine sets its own; null when none runs).
    static void Use(PrefsStore* store);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
