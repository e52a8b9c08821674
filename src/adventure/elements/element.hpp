#pragma once

#include "adventure/value.hpp"
#include "platform/display/display_object.hpp"

namespace adventure {

/// Never holds a null.
using ElementList = std::vector<Element*>;

/// What an element is built from.
struct ElementSource {
    Json record;
    /// The layout's folder in the resource directory, without a final slash.
    std::string directory;
    Scene& scene;
};

/// A script's answer to a press.
struct PressResult {
    struct Message {
        std::string text;
        double time = 0;
        Visual icon;
    };

    bool handled = false;
    std::optional<Message> message;
};

/// One record of a layout, alive: it owns a display object and turns touches on it into hooks and layout actions.
/// It stays in memory as long as its scene's script. Without a display object, its operations do nothing.
class Element {
public:
    enum class Type {
        Blank,
        Image,
        Shape,
        Button,
        ToggleButton,
        Label,
        Group,
        Sprite,
        TextField,
        TextBox,
        WebView,
        Emitter,
        Animation,
        FrameAnim,
    };

    struct Range {
        double min = 0;
        double max = 1;
    };

    /// Builds the element of the record's type; null for a record without a known one.
    static std::unique_ptr<Element> build(const ElementSource& source);

    /// What a query gives when there is no such element.
    template <class T = Element>
    static T& missing() {
        static T none;
        return none;
    }

    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    /// False for the missing element.
    explicit operator bool() const { return scene_ != nullptr; }

    /// The same element as its own class, or the missing one when it is of another.
    template <class T>
    T& as() {
        T* typed = dynamic_cast<T*>(this);
        return typed ? *typed : missing<T>();
    }

    const std::string& getName() const { return name_; }
    bool is(std::string_view name) const { return name_ == name; }
    Type getType() const { return type_; }
    /// As the layout file spells it.
    std::string_view getTypeName() const;
    /// The layout record.
    const Json& getData() const { return record_; }
    /// A key of the layout record, such as "index".
    Value field(std::string_view key) const { return Value(json::at(record_, key)); }
    void setField(const std::string& key, Json value);
    std::optional<int> getTabIndex() const;
    OptionalText getTabHighlight() const { return json::get<std::string>(record_, "tabHighlight"); }
    /// The text shown, for the types that show one.
    virtual std::string getText() const { return {}; }

    const Visual& getVisual() const { return visual_; }
    bool isVisible() const { return visual_ && visual_->isVisible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void toFront() { visual_->toFront(); }
    /// In its parent.
    Point getPosition() const { return visual_->position(); }
    void setPosition(Point position) { visual_->setPosition(position); }
    void translate(Point by) { visual_->translate(by); }
    Bounds getBounds() const { return visual_->contentBounds(); }

    void scaleIn(double time, Action onComplete = {});
    void scaleOut(double time, Action onComplete = {});
    void createMask();
    void removeMask();
    void applyPhysics(std::string_view bodyType, const Json& options = {});
    void startFlashing(double interval = 0);
    void stopFlashing() { flashing_.cancel(); }
    /// False while a shake is running. The period is in frames.
    bool shake(double duration = 60, Point amplitude = {2, 2}, int period = 2);
    void startFadingInAndOut(Range time = {1000, 1000}, Range alpha = {0, 1});

    /// Asks the script, then follows the record: navigation, pick-up, description.
    void press();
    void longPress();
    virtual void update(const FrameEvent&) {}
    void destroy();

    /// The emitter that marks it as a point of interest.
    Visual poiHighlight;

protected:
    Element(Type type, const ElementSource& source);

    /// The record's `visual`.
    const Json& look() const { return json::at(record_, "visual"); }
    /// The layout's folder, or the content's for a record with `isAbsolutePath`; with a final slash.
    std::string folder() const;
    Scene& scene() const { return *scene_; }
    /// Takes the type's display object, and gives it what the record says of every type.
    void postInit(Visual visual);

private:
    bool touch(const TouchEvent& event);
    bool tap(const TapEvent& event);
    bool debugDrag(const TouchEvent& event);
    void navigate() const;
    void offerItem();
    void describe() const;
    void startKeyframes(const Json& keyframes);
    void fadeTowards(double target, double next, Range time);

    Scene* scene_ = nullptr;
    Type type_ = Type::Blank;
    Json record_;
    std::string name_;
    std::string directory_;
    Visual visual_;
    std::optional<double> alphaBeforeDrag_;
    Point restPosition_;
    Timer flashing_;
    Timer shaking_;
    Timer settling_;
};

} // namespace adventure
