#pragma once
// Opening a web address in the player's browser. Only http and https addresses without
// spaces or control characters are accepted; the address is never passed through a shell.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

bool IsOpenableWebAddress(std::string_view url);

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // Called only with addresses that passed IsOpenableWebAddress.
    virtual bool Open(const std::string& url) = 0;
};

// Starts the desktop's opener program (xdg-open) with the address as its one argument.
class SystemUrlOpener final : public UrlOpener {
  public:
    bool Open(const std::string& url) override;
};

// Remembers what it was asked to open; used headless and by tests.
class RecordingUrlOpener final : public UrlOpener {
  public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace engine
