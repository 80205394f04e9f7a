#pragma once
// The key-value preference store of integers, kept as "preferences.json" in the persistent
// data folder. Every change is written through at once (crash-safe), so nothing is lost.

#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Preferences {
  public:
    // Reads the store from `folder`; a damaged file (or anything but a regular file of at most
    // 1 MB) is moved aside and the store starts empty.
    explicit Preferences(std::filesystem::path folder);

    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    const std::filesystem::path& file() const { return _file; }

  private:
    void Load();
    void MoveAside(const std::string& reason);
    void Save() const;

    std::filesystem::path _file;
    std::map<std::string, int> _values;
};

}  // namespace engine
