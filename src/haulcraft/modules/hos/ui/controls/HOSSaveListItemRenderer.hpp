#pragma once

#include "haulcraft/shared/controls/SaveListItemRenderer.hpp"

namespace haulcraft::hos {

/// A row of the save and load lists; its item holds a `HOSSaveData`. Only a user's save can be renamed and deleted.
class HOSSaveListItemRenderer final : public SaveListItemRenderer {
public:
    static constexpr int ITEM_WIDTH = 250;

    HOSSaveListItemRenderer();

    std::type_index styleClass() const override { return typeid(HOSSaveListItemRenderer); }

private:
    void initialize() override;
    void commitData() override;
};

} // namespace haulcraft::hos
