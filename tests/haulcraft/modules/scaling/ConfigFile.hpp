#pragma once

#include "driver/Driver.hpp"
#include "platform/Files.hpp"

namespace haulcraft::scaling {

inline constexpr const char* CONFIG_FILE = "ScalingConfig.xml";

inline std::string shippedConfig() {
    const platform::Bytes bytes = platform::readFile(std::filesystem::path(HAULCRAFT_APP_DIR) / CONFIG_FILE).value();
    return {bytes.begin(), bytes.end()};
}

/// A start with further values at the end of the shipped configuration, where they hold over the earlier ones.
inline driver::Options withConfig(const std::map<std::string, std::string>& values) {
    std::string xml = shippedConfig();
    for (const auto& [key, text] : values)
        xml.insert(xml.rfind("</config>"), "<value name=\"" + key + "\">" + text + "</value>");
    return {.screen = driver::PHONE, .files = {{CONFIG_FILE, xml}}};
}

} // namespace haulcraft::scaling
