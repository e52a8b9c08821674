#pragma once

#include "adventure/manager.hpp"
#include "platform/display/sprite.hpp"

namespace adventure::managers {

/// The custom cursor, or else the system pointer.
class Cursor : public ManagerOf<Cursor> {
public:
    struct Mode {
        static constexpr std::string_view Default = "default";
        static constexpr std::string_view Highlight = "highlight";
    };

    Cursor();
    ~Cursor() override { destroy(); }
    /// Removes the sprite, and with it the following of the mouse.
    void destroy() { visual_->removeSelf(); }

    /// Keeps the sprite above everything else.
    void update();
    void setMode(std::string_view mode);
    const OptionalText& getMode() const { return mode_; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isVisible() const;
    void setPosition(Point position) { visual_->setPosition(position); }
    std::optional<Point> getPosition() const;
    bool usingCustomCursor() const { return usingCustomCursor_; }

private:
    void createSprite(const Json& params);
    void setVisible(bool visible);

    bool usingCustomCursor_ = false;
    /// In the order of the sheet's frames.
    std::vector<std::string> modes_;
    OptionalText mode_;
    SpriteHandle visual_;
};

} // namespace adventure::managers
