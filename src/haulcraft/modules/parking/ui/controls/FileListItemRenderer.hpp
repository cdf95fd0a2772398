#pragma once

#include "haulcraft/shared/controls/SelectableListItemRenderer.hpp"
#include "scene/Image.hpp"
#include "scene/Quad.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft::parking {

/// A row of the file browser, whose item holds a `platform::FolderEntry`: a folder icon for a folder, the name, and
/// the date of the last change at the right. A tap selects it.
class FileListItemRenderer final : public SelectableListItemRenderer {
public:
    std::type_index styleClass() const override { return typeid(FileListItemRenderer); }

private:
    void initialize() override;
    void commitData() override;
    scene::Size measureContent(double maxWidth) override;
    void layOut(const scene::Rect& inner) override;

    std::shared_ptr<scene::Image> folderIcon_;
    std::shared_ptr<toolkit::Label> lblName_;
    std::shared_ptr<toolkit::Label> lblDate_;
    std::shared_ptr<scene::Quad> divider_;
};

} // namespace haulcraft::parking
