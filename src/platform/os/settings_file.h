#pragma once
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/settings.h"

namespace zk {

// The settings in their file, read when first asked for. A missing file gives the defaults; a
// damaged one never stops the game: it is said in one line on complaints, and the defaults
// are written over it whole. Each save replaces the whole file, never leaving half of one.
class SettingsFile : public SettingsStore {
public:
    explicit SettingsFile(std::filesystem::path path, std::FILE* complaints = stderr)
        : path_(std::move(path)), complaints_(complaints) {}

    Settings load() override;
    bool save(const Settings& settings) override;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::FILE* complaints_;
    std::optional<Settings> read_;
};

}  // namespace zk
