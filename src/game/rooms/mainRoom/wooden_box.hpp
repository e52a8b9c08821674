#pragma once

#include "game/rooms/mainRoom/tv_static.hpp"

namespace game {

/// Either view of the box: both take the five pieces of its star.
class WoodenBoxView : public NearTelevision {
public:
    ItemUse onItemUse(Element&, const Item& item) override;
    OptionalText getPhotoStatusText() override;

protected:
    int missingPieces() const;
    /// The pieces that are in their places.
    void showPieces() const;
    /// The key while the star is empty, else the text of its variant that counts the missing pieces.
    std::string describeProgress(const std::string& key) const;

private:
    void checkCurrentPieces();
    void onAllPiecesPlaced();
    virtual void openBox() = 0;
};

class CoffeeTable : public WoodenBoxView {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;
    ItemUse onItemUse(Element& target, const Item& item) override;

private:
    void openBox() override { Game_ChangeScene("mainRoomWoodenBox"); }
};

class WoodenBox : public WoodenBoxView {
public:
    void onActivate() override;
    void onElementPress(Element& pressed) override;

private:
    void openBox() override;
};

} // namespace game
