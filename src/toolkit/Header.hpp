#pragma once

#include "toolkit/TextControl.hpp"

namespace toolkit {

/// A bar with a title in the middle and items, each as tall as the bar, at its two ends. The items are its children.
class Header : public TextControl {
public:
    explicit Header(const std::string& title = {}) { setTitle(title); }

    const std::string& title() const { return text(); }
    void setTitle(const std::string& title) { setText(title); }

    void setLeftItems(const Children& items) { setItems(leftItems_, items); }
    void setRightItems(const Children& items) { setItems(rightItems_, items); }

    void setGap(double gap) { setStyle(gap_, gap); }
    void setTitleGap(double gap) { setStyle(titleGap_, gap); }

    std::type_index styleClass() const override { return typeid(Header); }

protected:
    scene::Size measureContent(double maxWidth) override;
    void layOut(const scene::Rect& inner) override;

private:
    void setItems(Children& side, const Children& items);
    /// The size of one side's items, with the gap to the title.
    scene::Size sizeOf(const Children& side) const;

    Children leftItems_;
    Children rightItems_;
    Styled<double> gap_;
    Styled<double> titleGap_;
};

} // namespace toolkit
