/*
 * Builds the settings screen from the game setting `settings`. Loading lays out one table row for
 * each item and a heading for each run of items in one category, and the table calls back to
 * render a row by its index in rows_. A row's control is bound by name to an option or a volume
 * level, while radio choices reach one another through the switches kept by name. The game is
 * saved when the screen is destroyed.
 */
#include "adventure/managers/fonts/callbacks.hpp"
#include "adventure/scenes/frontend/controls.hpp"
#include "adventure/scenes/frontend/screen.hpp"
#include "adventure/scenes/frontend/scripts.hpp"
#include "platform/display/text.hpp"
#include "platform/widgets/table_view.hpp"

namespace adventure::frontend {
namespace {

constexpr double rowTextSize = 8;
// The distance between neighbouring choices: in a row 500 wide they sit at 250, 350 and 450.
constexpr double choicePitch = 100;
constexpr Size switchSize{20, 20};

// A name that means nothing still gets its control, which stores nothing.
Option optionNamed(const std::string& name, SwitchStyle style) {
    // The lists are searched in order and the first match wins. Its state and its press action are
    // taken over, but the style is the caller's.
    for (const auto& options : {textSpeedOptions(), pictureQualityOptions(), albumOptions()}) {
        if (const auto found = std::ranges::find(options, name, &Option::name); found != options.end())
            return {name, style, found->isOn, found->press};
    }
    return {name, style, [] { return true; }, [] {}};
}

Level levelNamed(const std::string& name) {
    // The list is local, so the match is returned as a copy.
    const std::vector<Level> levels = volumeLevels();
    const auto found = std::ranges::find(levels, name, &Level::name);
    return found != levels.end() ? *found : Level{name, [] { return 0.0; }, [](double) {}};
}

Visual addCaption(GroupObject& group, const Value& key, const std::string& font, double size) {
    return group.add<TextObject>(TextOptions{
        .text = Language_Translate(key.valueOr("")), .font = Fonts_GetFont(font).value_or(""), .fontSize = size});
}

/// Every setting in one scrolling table, as the game's setting `settings` lists them.
class SettingsTable : public Screen {
public:
    SettingsTable() { Audio_StopAllSoundAreas(); }

    void onLoad() override {
        switches_.clear();
        if (const Element& place = element("tableView"))
            buildTable(place);
        // The flag decides which way out is offered: back into the game, or back to the main menu.
        const bool isFromGame = static_cast<bool>(Game_GetFlag("SettingsLoadedFromGame"));
        show("resume", isFromGame);
        show("previous", !isFromGame);
    }

    void onElementPress(Element& pressed) override {
        if (pressed.is("previous"))
            onBack();
        else if (pressed.is("resume"))
            Game_ShowFirstGameScene();
    }

    void onDestroy() override { Game_Save(true); }

private:
    void onBack() override { open("mainMenu"); }

    void buildTable(const Element& place) {
        const auto table = widget::newTableView({
            .width = place.field("width").valueOr(500.0),
            .height = place.field("height").valueOr(200.0),
            .backgroundColor = Colour::fromJson(place.field("backgroundColor").json()).value_or(colours::white),
            .onRowRender = [this](const TableRow& row) { render(row, rows_[row.index - 1]); },
        });
        const Value settings = gameSetting("settings");
        OptionalText category;
        for (const Json& item : json::elements(json::at(settings.json(), "items"))) {
            // `category` starts unset and so differs from any name: the first item gets a heading,
            // and so does each change after it. Items in the categories A, A, B, A make 4 + 3 = 7
            // rows.
            if (const std::string own = json::get(item, "category", ""); own != category) {
                category = own;
                // The data goes in before the row, so that rows_[row.index - 1] exists whenever
                // the table renders it.
                rows_.emplace_back(Json{{"title", settings["categories"][own]}});
                table->insertRow({.isCategory = true, .height = 30, .lineColor = Colour{1, 0, 0}});
            }
            rows_.emplace_back(item);
            table->insertRow({.height = 40, .lineColor = colours::white.withAlpha(0.5)});
        }
        table->setPosition(display::contentCentre() +
                           Point{place.field("x").valueOr(0.0), place.field("y").valueOr(0.0)});
        scene.getVisual()->insert(table);
    }

    void render(const TableRow& row, const Value& item) {
        const Visual title = row.isCategory ? addCaption(*row.group, item["title"], "title", 18)
                                            : addCaption(*row.group, item["title"], "frontEnd", rowTextSize);
        title->anchorX = 0;
        title->setPosition({row.isCategory ? 10.0 : 30.0, row.height / 2});

        const std::string name = item["name"].valueOr("");
        const Point middle{row.width / 2, row.height / 2};
        // Stays empty for headings, radio rows and unknown types; addChoices() places switches of
        // its own.
        Visual control;
        if (item["type"] == "radio")
            addChoices(*row.group, item["options"], middle);
        else if (item["type"] == "switch")
            control = makeSwitch(optionNamed(name, SwitchStyle::OnOff));
        else if (item["type"] == "slider")
            control = newSlider(levelNamed(name), {200, 20});
        control->setPosition(middle);
        row.group->insert(control);
    }

    // Each choice has a group of its own, so that its switch leaves the others alone, and a press turns them off.
    void addChoices(GroupObject& row, const Value& choices, Point at) {
        // Collected first, since each press handler also needs the names of the choices after its
        // own.
        std::vector<std::string> names;
        for (int i = 0; choices[i]; ++i)
            names.push_back(choices[i]["name"].valueOr(""));
        for (int i = 0; choices[i]; ++i) {
            Option option = optionNamed(names[i], SwitchStyle::Radio);
            // The handler keeps copies because it outlives this call, and it takes over the old
            // press before the assignment replaces it. Pressing b among a, b and c runs b's own
            // action, then turns a and c off.
            option.press = [this, names, chosen = names[i], store = std::move(option.press)] {
                store();
                for (const std::string& other : names) {
                    // Looked up at the press, because the switches of later choices do not exist
                    // yet when the handler is made.
                    if (const auto found = switches_.find(other); other != chosen && found != switches_.end())
                        found->second->setOn(false);
                }
            };
            const GroupHandle holder = row.add<GroupObject>();
            const Visual choice = makeSwitch(option);
            // Raised by half its height to leave room for the caption: in a row 40 high, a switch
            // 20 high sits at 10 and a caption 6 high at 10 + 12 + 5 = 27.
            choice->setPosition({at.x + i * choicePitch, at.y - choice->height() / 2});
            holder->insert(choice);
            const Visual caption = addCaption(*holder, choices[i]["title"], "frontEnd", 0.7 * rowTextSize);
            caption->setPosition(choice->position() + Point{0, 2 * caption->height() + choice->height() / 4});
        }
    }

    /// On the screen until its row takes it, and kept under its name.
    Handle<SwitchObject> makeSwitch(const Option& option) {
        auto control = newSwitch(option, switchSize);
        scene.getVisual()->insert(control);
        // If a name occurs twice, the later switch takes the entry.
        switches_[option.name] = control;
        return control;
    }

    // Headings take an entry too, so that positions here keep step with the table's row numbers,
    // which start at 1.
    std::vector<Value> rows_;
    std::map<std::string, Handle<SwitchObject>, std::less<>> switches_;
};

} // namespace

ScriptTable settingsTableScripts() {
    return {{"settings", script<SettingsTable>()}};
}

} // namespace adventure::frontend
