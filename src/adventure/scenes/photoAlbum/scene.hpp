#pragma once

#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/managers/photoAlbum/sketch.hpp"
#include "adventure/scene_script.hpp"
#include "platform/native/popups.hpp"

namespace adventure {

/// The album as one large photograph above a strip of five. Page 1 holds the newest, and slot 5 the newest of a page.
class Filmstrip : public SceneScript {
public:
    void onLoad() override;
    void onActivate() override;
    void onUpdate(const FrameEvent&) override;
    void onElementPress(Element& pressed) override;
    void onElementTouch(Element& touched, const TouchEvent& touch) override;
    void onElementTap(Element& tapped, const TapEvent& tap) override;
    void onPreDestroy() override;

    /// The photograph that is shown large, if there is one.
    std::optional<Photograph> getShown() const { return photoIn(slot_); }

private:
    using Share = void (*)(const std::string&, const OptionalText&, ShareListener);

    static constexpr int slots = 5;

    void offerSharing() const;
    std::optional<Photograph> photoIn(int slot) const { return photos_.at(photos_.count() - slots * page_ + slot); }
    Element& slotElement(int slot) const { return element("thumbnail" + std::to_string(slot)); }
    /// The slot whose element lies under a point, if it holds a photograph.
    std::optional<int> filledSlotAt(Point point) const;
    void touchStrip(const Element& touched, const TouchEvent& touch);
    void select(int slot);
    int lowestFilledSlot() const { return std::max(1, slots * page_ - photos_.count() + 1); }
    void refresh();
    void createThumbnail(int slot);
    void displayPhoto();
    /// The photograph under its notes, filter and border, at the content area's size about the origin.
    GroupHandle newPrint(const Photograph& photograph) const;
    Visual newOverlay(std::string_view name) const;
    /// The filter's or the border's copy on a pinned photograph: at the size its record gives, else at its picture's.
    Visual newPinnedCopy(std::string_view name) const;
    /// Removes the large photograph and the selected slot's thumbnail before their files go.
    void takeDownShown();

    void swipe(Point travel);
    void nextPhoto();
    void previousPhoto();
    void turnPage(int step);
    /// Asks with the texts of "Photos_Confirm<subject>Alert_...", if a photograph is shown.
    void confirm(const std::string& subject, void (Filmstrip::*onYes)());
    void deletePhoto();
    void clearPhoto();

    void enlargePhoto(bool atOnce);
    void closeEnlargedPhoto();
    void clearEnlargedPhoto();
    void showEnlargedButtons(bool visible) const;
    void saveNotes();
    void minimisePhoto();
    void share(Share operation, const std::string& target) const;
    void shareIfPossible(Popup popup, const std::string& service, Share operation, const std::string& target) const;

    PhotoListing photos_;
    int page_ = 1;
    int slot_ = slots;
    GroupHandle thumbnails_;
    std::map<int, Visual> slotThumbnails_;
    /// The slot on which the touch on the strip began.
    std::optional<int> touchedSlot_;
    GroupHandle currentPhoto_;
    /// The large photograph's scales, stretched over its area.
    Size photoScale_{1, 1};
    Visual backdrop_;
    bool photoIsEnlarged_ = false;
    /// Lies on the photograph while that is enlarged.
    Handle<Sketch> canvas_;
};

} // namespace adventure
