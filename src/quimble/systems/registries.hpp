#pragma once

#include "platform/display/paint.hpp"
#include "quimble/service.hpp"

// Things that a game files under names.
namespace quimble {

/// Named colours, and palettes that give them further names.
class Colour : public Service {
public:
    using Value = platform::Colour;

    Colour() : Service("colour") {}

    void add(const std::string& colour, Value value) { colours_[colour] = value; }
    /// From "#" and six hexadecimal digits.
    void add(const std::string& colour, std::string_view hex);
    std::optional<Value> get(std::string_view colour) const { return lookUp(colours_, colour); }
    std::optional<Value> get(std::string_view key, std::string_view palette) const;
    const Named<Value>& getColours() const { return colours_; }
    /// A palette's keys, each with the name of its colour.
    Named<std::string> getColours(std::string_view palette) const;
    std::optional<Value> getRandom() const;
    std::optional<Value> getRandom(std::string_view palette) const;

    void createPalette(const std::string& palette) { palettes_[palette] = {}; }
    void addToPalette(const std::string& palette, const std::string& key, const std::string& colour);

private:
    Named<Value> colours_;
    Named<Named<std::string>> palettes_;
};

class Font : public Service {
public:
    Font() : Service("font") {}

    void add(const std::string& alias, const std::string& font) { fonts_[alias] = font; }
    std::optional<std::string> get(std::string_view alias) const { return lookUp(fonts_, alias); }

private:
    Named<std::string> fonts_;
};

/// String tables by language.
class Language : public Service {
public:
    Language() : Service("language") {}

    /// `folder` ends with its own slash. The first language to be loaded becomes the default.
    void load(const std::string& id, const std::string& folder = "");
    /// The key itself when it has no text; nothing when the language is not loaded.
    std::optional<std::string> get(const std::string& key, const std::optional<std::string>& id = {}) const;
    void setDefault(const std::string& id) { default_ = id; }
    const std::optional<std::string>& getDefault() const { return default_; }

private:
    Named<Json> languages_;
    std::optional<std::string> default_;
};

} // namespace quimble
