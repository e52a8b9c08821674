/*
 * Turns the records of a scene's layout file into elements and answers questions about them until
 * the layout is destroyed. A record that yields an element either hands over scene data or is
 * placed in the display group, and then joins the list that the searches walk. The list keeps the
 * order of the records, so a search by name finds the earliest match, and hit tests walk it
 * backwards to start with the topmost. Destroying the layout empties this list but not the
 * separate store that owns the elements.
 */
#include "adventure/layout.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/utils.hpp"
#include "platform/display/stage.hpp"
#include "platform/host/device.hpp"

#include <ranges>

namespace adventure {
namespace {

// The order settles conflicts, since each edge sets one coordinate: a record with both `left` and
// `right` ends up at the right, one with both `top` and `bottom` at the bottom.
constexpr std::pair<std::string_view, Edge> edges[] = {
    {"left", Edge::Left}, {"right", Edge::Right}, {"top", Edge::Top}, {"bottom", Edge::Bottom}};

template <class Test>
ElementList select(const ElementList& elements, Test test) {
    ElementList selected;
    for (Element* element : elements) {
        if (test(*element))
            selected.push_back(element);
    }
    return selected;
}

bool isPresent(const Element& element) {
    return element.isVisible() && element.getVisual()->alpha != 0;
}

bool isCircle(const Element& element) {
    return element.getType() == Element::Type::Shape && json::at(element.getData(), "visual", "radius").is_number();
}

} // namespace

void Layout::buildLayout(const std::string& directory, Scene& owner) {
    visual_ = display::newGroup();
    const Json records = Utils::readInJson(directory + "/scene.layout");
    for (const Json& record : json::elements(records)) {
        std::unique_ptr<Element> element = Element::build({record, directory, owner});
        if (!element)
            continue;
        if (element->is("data"))
            takeData(json::at(record, "items"));
        else
            place(*element);
        elements_.push_back(storage_.emplace_back(std::move(element)).get());
    }
}

// Several data records merge into one object, where the later one wins a shared key. The previous
// scene is passed on only when a record names it, the front-end flag for every data record, as
// false when absent.
void Layout::takeData(const Json& items) {
    if (data_.is_null())
        data_ = Json::object();
    for (const auto& [key, value] : json::members(items))
        data_[key] = value;
    if (const auto previous = json::get<std::string>(items, "previousScene"))
        Game_SetPreviousSceneName(previous);
    Game_IsInFrontEnd(json::get(items, "inFrontEnd", false));
}

void Layout::place(Element& element) {
    const Json& record = element.getData();
    if (const auto groupName = json::as<std::string>(json::at(record, "visual", "group"))) {
        // The group's record must come before those of its members, as an element is listed only
        // after it has been placed. When no such group is found, the element is inserted neither
        // there nor in the scene's own group.
        if (const auto group = getElement(*groupName).getVisual().as<GroupObject>(); group && element.getVisual()) {
            group->insert(element.getVisual());
            visual_->insert(group);
        }
    } else {
        visual_->insert(element.getVisual());
    }
    moveElementToItsScreenEdges(element);
}

void Layout::moveElementToItsScreenEdges(Element& element) {
    for (const auto& [name, edge] : edges) {
        if (const auto margin = json::as<double>(json::at(element.getData(), "screenEdges", name)))
            moveElementToScreenEdge(element, edge, *margin);
    }
}

void Layout::updateLayout(const FrameEvent& frame) {
    // A long press may destroy the layout, which empties the list.
    for (std::size_t i = 0; i < elements_.size(); ++i)
        elements_[i]->update(frame);
}

void Layout::destroyLayout() {
    // Backwards, so that members go before the group that was built ahead of them.
    for (const auto& element : std::views::reverse(storage_))
        element->destroy();
    elements_.clear();
    visual_->removeSelf();
}

Element& Layout::findElement(std::string_view name) const {
    const auto found = std::ranges::find_if(elements_, [&](const Element* element) { return element->is(name); });
    return found == elements_.end() ? Element::missing() : **found;
}

ElementList Layout::getElements(std::string_view name) const {
    return select(elements_, [&](const Element& element) { return element.is(name); });
}

ElementList Layout::getElementsOfType(Element::Type type) const {
    return select(elements_, [&](const Element& element) { return element.getType() == type; });
}

ElementList Layout::getElementsWithProperty(std::string_view key, const Json& value) const {
    return select(elements_, [&](const Element& element) {
        const Json& field = json::at(element.getData(), key);
        // Without a value, a field that is present but false still matches, as only null is left
        // out. Asking for false does the same, so it also returns elements whose field is true.
        return json::isSet(value) ? field == value : !field.is_null();
    });
}

ElementList Layout::getElementsIgnoredByCamera() const {
    return select(elements_,
                  [](const Element& element) { return element.field("ignoredByCamera") && !element.is("data"); });
}

Element& Layout::getElementAtPosition(Point point) const {
    for (Element* element : std::views::reverse(elements_)) {
        // Bounds alone decide here, so a circle is also hit at its corners: with bounds 100 wide
        // around (200, 200), the point (240, 240) counts. `getElementsAtPosition` refuses it, as
        // it lies about 57 from the centre and the radius is 50.
        if (isPresent(*element) && element->getBounds().contains(point))
            return *element;
    }
    return Element::missing();
}

ElementList Layout::getElementsAtPosition(Point point) const {
    return Utils::reverseTable(select(elements_, [&](const Element& element) {
        if (!isPresent(element))
            return false;
        if (isCircle(element))
            return Utils::pointInCircle(element.getPosition(), element.getBounds().width() / 2, point);
        return element.getBounds().contains(point);
    }));
}

void Layout::showElements(std::optional<std::string_view> name) const {
    // The conditional copies `elements_`, so the loop walks a list of its own in either case.
    for (Element* element : name ? getElements(*name) : elements_)
        element->show();
}

void Layout::hideElements(std::optional<std::string_view> name) const {
    for (Element* element : name ? getElements(*name) : elements_)
        element->hide();
}

void Layout::moveElementsToFront(std::string_view name) const {
    for (Element* element : getElements(name))
        element->toFront();
}

void Layout::moveElementToScreenEdge(Element& element, Edge edge, double margin) {
    Insets insets = device::profile().safeArea;
    if (element.field("ignoreSafeAreaX"))
        insets.left = insets.right = 0;
    if (element.field("ignoreSafeAreaY"))
        insets.top = insets.bottom = 0;
    const Size screen = display::contentSize();
    const Size size = element.getBounds().size();
    DisplayObject& object = *element.getVisual();
    // Half the size comes in because x and y mark the centre. On a screen 1000 wide with a right
    // inset of 40, a margin of 10 and a width of 200 give 1000 - 40 - 10 - 100 = 850.
    switch (edge) {
    case Edge::Left: object.x = insets.left + margin + size.width / 2; break;
    case Edge::Right: object.x = screen.width - insets.right - margin - size.width / 2; break;
    case Edge::Top: object.y = insets.top + margin + size.height / 2; break;
    case Edge::Bottom: object.y = screen.height - insets.bottom - margin - size.height / 2; break;
    }
}

void Layout::moveElementToScreenEdge(std::string_view name, Edge edge, double margin) const {
    moveElementToScreenEdge(getElement(name), edge, margin);
}

} // namespace adventure
