#pragma once

#include "adventure/elements/element.hpp"
#include "platform/display/group.hpp"

namespace adventure {

enum class Edge { Left, Right, Top, Bottom };

/// A scene's elements, in drawing order, and the questions that are asked about them.
/// Before it is built and after it is destroyed it has none.
class Layout {
public:
    /// The first element of the name, or the missing element.
    template <class Type = Element>
    Type& getElement(std::string_view name) const {
        return findElement(name).as<Type>();
    }
    const ElementList& getElements() const { return elements_; }
    ElementList getElements(std::string_view name) const;
    ElementList getElementsOfType(Element::Type type) const;
    bool hasElementsOfType(Element::Type type) const { return !getElementsOfType(type).empty(); }
    /// Those whose record has the key, with that value unless it is null or false.
    ElementList getElementsWithProperty(std::string_view key, const Json& value = {}) const;
    ElementList getElementsIgnoredByCamera() const;
    /// The topmost visible element whose bounds hold the point, or the missing element.
    Element& getElementAtPosition(Point point) const;
    /// All of them, topmost first. Here a circle is hit only inside itself.
    ElementList getElementsAtPosition(Point point) const;

    void showElement(std::string_view name) const { getElement(name).show(); }
    void hideElement(std::string_view name) const { getElement(name).hide(); }
    /// Every element of the name, or every element.
    void showElements(std::optional<std::string_view> name = {}) const;
    void hideElements(std::optional<std::string_view> name = {}) const;
    bool isElementVisible(std::string_view name) const { return getElement(name).isVisible(); }
    void moveElementsToFront(std::string_view name) const;
    /// Places the element against an edge of the screen, inside the safe area unless its record says otherwise.
    static void moveElementToScreenEdge(Element& element, Edge edge, double margin = 0);
    void moveElementToScreenEdge(std::string_view name, Edge edge, double margin = 0) const;
    /// To those of its record's `screenEdges`.
    static void moveElementToItsScreenEdges(Element& element);

    const GroupHandle& getVisual() const { return visual_; }
    /// The items of the data record, or one of them.
    Value getData() const { return Value(data_); }
    Value getData(std::string_view key) const { return Value(json::at(data_, key)); }

protected:
    /// Reads "scene.layout" in a folder of the resource directory.
    void buildLayout(const std::string& directory, Scene& owner);
    void updateLayout(const FrameEvent& frame);
    void destroyLayout();

private:
    Element& findElement(std::string_view name) const;
    void takeData(const Json& items);
    void place(Element& element);

    GroupHandle visual_;
    Json data_;
    ElementList elements_;
    /// Outlasts `destroyLayout`, since the script may still refer to them.
    std::vector<std::unique_ptr<Element>> storage_;
};

} // namespace adventure
