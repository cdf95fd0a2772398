#pragma once

#include "quillon/files/XMLLoader.hpp"

#include <map>

namespace haulcraft {

/// The texts of the information screens, as markup. Each is empty until the file has been read, and for good when it
/// cannot be.
class AboutLoader final : public quillon::XMLLoader {
public:
    explicit AboutLoader(bool scalingOnly) : XMLLoader(scalingOnly ? "ScalingAbout.xml" : "About.xml") {}

    static AboutLoader& instance();

    std::string generalWeb() const { return text("generalweb"); }
    std::string generalMobile() const { return text("generalmobile"); }
    std::string parkingWeb() const { return text("parkingweb"); }
    std::string parkingMobile() const { return text("parkingmobile"); }
    std::string scalingWeb() const { return text("scalingweb"); }
    std::string scalingMobile() const { return text("scalingmobile"); }
    std::string hosWeb() const { return text("hosweb"); }
    std::string hosMobile() const { return text("hosmobile"); }
    std::string hosKeyboardControls() const { return text("hoskeyboard"); }

private:
    void parseXML() override;
    std::string text(const std::string& element) const;

    std::map<std::string, std::string> texts_;
};

} // namespace haulcraft
