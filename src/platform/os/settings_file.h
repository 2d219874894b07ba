#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/settings.h"

namespace zk {

// The settings in their file. Each save replaces the whole file, never leaving half of one.
class SettingsFile : public KeptSettings {
public:
    explicit SettingsFile(std::filesystem::path path, std::FILE* complaints = stderr)
        : KeptSettings(complaints), path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

protected:
    bool readText(std::string& text, std::string& why) override;
    bool writeText(const std::string& text) override;
    std::string where() const override;

private:
    std::filesystem::path path_;
};

}  // namespace zk
