/*
 * Checks the content against itself in both directions: what a layout, table or script names has
 * to exist, and what exists has to be named somewhere. The fixture inherits the catalogue, so the
 * tests read its files, documents and mentions directly, and no game is launched. Lists kept by
 * hand supply the names that scanning cannot find, and those that it would take for something
 * else. Mismatches are added as failures without stopping, so one run reports them together.
 */
#include "content/catalogue.hpp"
#include "platform/base/strings.hpp"
#include "platform/files/files.hpp"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using namespace platform;

// Both folders end in a slash, because file names are appended to them as plain text. The second
// is built from the first, and `filesOfScripts` and the tests use them, so they have to stay in
// this order.
const std::string contentFolder = "game/content/";
const std::string layoutsFolder = contentFolder + "layouts/";

/// What the code loads by itself, below the content's folder.
const Names filesOfScripts = expand({
    "data/{colours,conversations,fonts,game,gameObjects,hud,imagesheets,inventory,languages,music,musicAreas}.dat",
    "data/{puzzles,radio,scenes,soundAreaScenes,soundAreas,sounds,voices}.dat",
    "text/{en,de}.language",
    "effects/poi.json",
    "images/{radio,radioButton}.png",
    "streams/credits.mp3",
    "layouts/{inventory,photoDeck}/scene.layout",
    "layouts/photoAlbum/{border,filter}.png",
    "layouts/photoDeck/polaroidBack.png",
    "layouts/photoDeck/button-{brushSize,clear,close,delete,edit,export,focus,move,palette,popout}-default.png",
    "layouts/photoDeck/button-{resize,rotate}-default.png",
    "layouts/game/bedroom/animalBox/{1..6}.jpg",
    "layouts/game/corridor1/bookcase/books/{1..7}.jpg",
    "layouts/game/corridor1/bookcase/doorAnimation/{1..10}.jpg",
    "layouts/game/corridor2/left/globe/lock/{left,mid,right}{A,E,K,M,R,S}.jpg",
    "layouts/game/corridor2/right/warRoom/clocks/{big,small}Hand{1..4}-{1..12}.png",
    "layouts/game/cutscene/{intro,end}/{script,script-desktop-windows}.json",
    "layouts/game/cutscene/intro/frames/{1..4}{,@2x}.jpg",
    "layouts/game/cutscene/end/frames/{1..6}{,@2x}.jpg",
    "layouts/game/mainRoom/computer/screen/front.png",
    "layouts/game/mainRoom/static{1..9}.png",
    "layouts/game/mainRoom/tv/{1..9}.jpg",
    "layouts/game/mainRoom/tv/dials/dial{1..4}-{1..12}.png",
    "layouts/game/mainRoom/tv/digits/{1..11}.png",
});

/// Keys that the code puts together from pieces, or that only the sampler's layouts show.
const Names indirectKeys = expand({
    "Description_Kitchen_Microwave_Mode_{Beverages,Fish,Poultry,Vegetables}",
    "{Description_MainRoom_WoodenBox,PhotoNote_CoffeeTable_Box}_{Single,Multiple}PieceLeft",
    "FontEnd_SaveSlot_{Export,Import}{Alert_NoInternet,FailAlert}_{Title,Caption}",
    "FrontEnd_{ExitGame,ResetBranch,ResetGame}Alert_{Title,Caption,Yes,No}",
    "FrontEnd_Newsletter_SignupCompleteAlert_{Title,Message,OK}",
    "FrontEnd_{Branch,Pack}Selection_Title",
    "Inventory_Objective",
    "Photos_Confirm{Clear,Delete}Alert_{Title,Message,Yes,No}",
    "Sharing_CantShareAlert{Title,Message}_{Email,Facebook,Twitter}",
    "Sharing_PhotoShared_{Android,Disk,Email,Facebook,Twitter}",
});

/// Names of flags and pieces of keys, which only look like keys.
const Names falseKeys = expand({
    "FrontEnd_Current{HintPage,HintPuzzle,SaveSlotIndex}",
    "PhotoAlbum_{LastViewedPhoto,PhotoToFocusOn}",
    "{Export,Import}Alert_NoInternet",
    "Photos_Confirm",
});

// Takes "Photos_Confirm" for a key but not "photos_Confirm", "PHOTOS_X" or the bare prefix
// "Photos_". The length is tested first, so that the first two letters can be read. A text that
// passes and is no key belongs in `falseKeys`, or the key test demands translations for it.
bool looksLikeKey(const std::string& text) {
    const auto isKeyLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    return text.size() > 2 && std::isupper(text[0]) && std::islower(text[1]) && text.find('_') != std::string::npos &&
           !text.ends_with('_') && std::ranges::all_of(text, isKeyLetter);
}

/// The file of which this one is a sharper or a German version, or else itself.
std::string plainFile(std::string file) {
    for (const char* variant : {"@2x.", "@4x.", "-de."})
        file = strings::replaceAll(file, variant, ".");
    return file;
}

// GoogleTest makes a new fixture for each test, so the resources and sources are read again every
// time, and no test sees what another did.
class Content : public ::testing::Test, public Catalogue {
protected:
    /// Every file that a layout, a table or a script asks for.
    Names namedFiles() const {
        // The configuration is the starting point that nothing else names, so it is put in by
        // hand.
        Names named{"game/config"};
        for (const auto& [file, document] : documents) {
            // The engine's own screens are there for any game.
            if (file.starts_with("adventure/"))
                named.insert(file);
            // The folder keeps its last slash, since a layout's pictures are named relative to the
            // layout's own place.
            if (file.ends_with(".layout"))
                addPictures(file.substr(0, file.rfind('/') + 1), document, named);
        }
        // Pairs the end of a table's path with the folder that its file names are relative to. A
        // table that starts to name files needs a line here, or its files are reported as unused.
        const std::pair<std::string, std::string> foldersOfTables[] = {
            {"sounds.dat", contentFolder + "sounds/"},
            {"voices.dat", contentFolder + "streams/voice/"},
            {"music.dat", contentFolder + "streams/"},
            {"radio.dat", ""},
            {"imagesheets.dat", contentFolder + "images/"},
            {"inventory.dat", contentFolder + "images/inventory/examine/"},
        };
        for (const Mention& mention : mentions) {
            for (const auto& [name, folder] : foldersOfTables) {
                // A dot is what tells a file name from other texts. It also applies to the names
                // of entries, so an entry called "door.open" in one of these tables would be
                // demanded as a file.
                if (mention.file.ends_with(name) && mention.text.find('.') != std::string::npos)
                    named.insert(folder + mention.text);
            }
        }
        // Several aliases may share a folder; the set then keeps its layout once.
        for (const auto& [alias, folder] : json::members(table("scenes")["aliases"]))
            named.insert(layoutsFolder + folder.get<std::string>() + "/scene.layout");
        for (const auto& [screen, folder] :
             json::members(json::at(documents.at("game/config"), "frontEnd", "layouts"))) {
            // A dash stands where a screen has no layout folder to look for.
            if (folder != "-")
                named.insert(layoutsFolder + "frontEnd/" + folder.get<std::string>() + "/scene.layout");
        }
        for (const std::string& file : filesOfScripts)
            named.insert(contentFolder + file);
        // Hint pictures are numbered from 1 without gaps. With three puzzles, 1.jpg to 3.jpg are
        // expected, so a new puzzle needs its picture as well.
        for (int puzzle = 1; puzzle <= std::ssize(table("puzzles")); ++puzzle)
            named.insert(fmt::format("{}frontEnd/hints/puzzles/default/{}.jpg", layoutsFolder, puzzle));
        return named;
    }

    // Leaves out the table under test, because its own keys are mentions too and each entry would
    // count as a use of itself. Roles are not compared: the same text anywhere else is taken as a
    // use.
    Names mentionedOutside(const std::string& file) const {
        Names mentioned;
        for (const Mention& mention : mentions) {
            if (!mention.file.ends_with(file))
                mentioned.insert(mention.text);
        }
        return mentioned;
    }

private:
    static void addPictures(const std::string& folder, const Json& layout, Names& named) {
        for (const Json& record : layout) {
            // The three picture keys may stand side by side, and each one found is added.
            // "isAbsolutePath" applies to all three and means below the content's folder, not a
            // path from the root of the disk. A mask ignores it and is looked for in the shared
            // masks folder.
            const Json& look = json::at(record, "visual");
            for (const char* key : {"path", "default", "over"}) {
                if (const auto picture = json::get<std::string>(look, key))
                    named.insert((json::get(look, "isAbsolutePath", false) ? contentFolder : folder) + *picture);
            }
            if (const auto mask = json::get<std::string>(json::at(look, "mask"), "file"))
                named.insert(contentFolder + "images/masks/" + *mask);
        }
    }
};

TEST_F(Content, EveryNameIsInItsTable) {
    Names items = keysOf(table("inventory"));
    items.insert("camera"); // The engine knows it, for games whose camera is an item.
    // Each pair holds the names that are allowed and the roles under which they are expected,
    // spelt as the catalogue writes them. "setFlag#3" is thus the third argument of setFlag. Roles
    // that are not listed here are not checked, so a new function that takes a scene or a sound
    // has to be added. A role listed in two pairs would have to satisfy both tables.
    const std::pair<Names, Names> namesByRole[] = {
        {keysOf(table("scenes")["aliases"]),
         {"scene", "sceneName", "names", "previousScene", "initialScene", "Game_ChangeScene#1", "leaveAfter#2",
          "flag#2", "takeFlag#2", "setFlag#3", "Scene_GetFlag#2", "Scene_SetFlag#3", "unlockNextDoorLock#1"}},
        {items,
         {"inventoryID", "ids", "with", "create", "keep", "split", "id==", "Inventory_AddItem#1",
          "Inventory_RemoveItem#1", "Inventory_HasItemBeenPickedUp#1", "makeItem#1", "makeItem#2"}},
        {keysOf(table("sounds")),
         {"sound", "sounds", "pickupSound", "Audio_PlaySound#1", "Audio_PlaySoundFromGroup#1",
          "Audio_PlayRandomSoundFromGroup#1", "playAfter#2"}},
        {keysOf(table("voices")), {"voice", "Audio_PlayVoice#1"}},
        {keysOf(table("music")), {"music"}},
        {keysOf(table("soundAreas")), {"area", "Audio_PlaySoundArea#1"}},
        {keysOf(table("radio")["handles"]), {"handle"}},
        {keysOf(table("conversations")), {"doConversation#1"}},
        {keysOf(table("fonts")), {"font", "dialogueFont", "Fonts_GetFont#1"}},
        {keysOf(table("colours")), {"fillColour", "strokeColour", "textColour"}},
        {keysOf(table("imagesheets")), {"imageSheet"}},
    };
    for (const auto& [text, file, role] : mentions) {
        for (const auto& [names, roles] : namesByRole) {
            if (roles.contains(role) && !names.contains(text))
                ADD_FAILURE() << file << " names the unknown " << role << " " << text;
        }
    }
    // Font files are looked for in the staged folder beside the program, not among the resources,
    // so staging has to come before this test.
    for (const auto& [name, font] : json::members(table("fonts")))
        EXPECT_TRUE(exists(programDirectory() / "staged" / contentFolder / "fonts" / font.get<std::string>())) << font;
}

TEST_F(Content, EveryKeyHasAnEnglishAndAGermanText) {
    // Starts from the composed keys, which no single literal in the scripts shows in full.
    Names keys = indirectKeys;
    for (const Mention& mention : mentions) {
        if (looksLikeKey(mention.text) && !falseKeys.contains(mention.text))
            keys.insert(mention.text);
    }
    // Adding the keys of both languages makes a text that exists in just one of them fail for the
    // other.
    keys.merge(keysOf(texts("en")));
    keys.merge(keysOf(texts("de")));
    for (const char* language : {"en", "de"}) {
        for (const std::string& key : keys) {
            // An absent text and an empty one are treated alike.
            if (json::get(texts(language), key, "").empty())
                ADD_FAILURE() << key << " has no text in " << language;
        }
    }
}

TEST_F(Content, EveryItemHasItsTextsAndAnIconOfItsOwn) {
    const int iconCount = table("imagesheets")["inventoryIcons"]["numFrames"];
    std::set<int> icons;
    for (const auto& [id, item] : json::members(table("inventory"))) {
        // English is enough here, because the key test demands a German text for each English key.
        for (const char* text : {"name", "description", "pickup"})
            EXPECT_TRUE(texts("en").contains(json::get(item, text, ""))) << id << " has no " << text;
        const int icon = json::get(item, "frame", 0);
        // Icons count from 1, so an item without a frame gets 0 and fails. The range is tested
        // before the insertion, which itself fails when an earlier item has taken the icon; the
        // later item is then the one reported.
        EXPECT_TRUE(icon >= 1 && icon <= iconCount && icons.insert(icon).second) << id << " has the icon " << icon;
    }
}

TEST_F(Content, EveryFileThatIsNamedExistsAndNoOther) {
    const Names named = namedFiles();
    for (const std::string& file : named) {
        // A sharper version stands in for a plain one that is not there.
        if (!files.contains(file) && !files.contains(strings::replaceAll(file, ".", "@2x.")))
            ADD_FAILURE() << file << " is missing";
    }
    for (const std::string& file : files) {
        if (!named.contains(plainFile(file)))
            ADD_FAILURE() << file << " is unused";
    }
}

TEST_F(Content, EveryScreenDrawsItsBackdropUnderAllElse) {
    int screens = 0;
    for (const auto& [file, layout] : documents) {
        if (!file.starts_with(layoutsFolder + "frontEnd/") || !file.ends_with(".layout"))
            continue;
        // Records are looked at in their order up to the one named "back", and whatever has a
        // visual before it is reported. In a layout without such a record, that is each visual.
        for (const Json& record : layout) {
            if (json::get(record, "name", "") == "back") {
                ++screens;
                break;
            }
            if (record.contains("visual"))
                ADD_FAILURE() << file << " draws " << json::get(record, "name", "") << " under its backdrop";
        }
    }
    // Keeps the test from passing with nothing to look at, should the folder or the backdrop's
    // name change.
    EXPECT_GT(screens, 5);
}

TEST_F(Content, EverySoundAndTextIsUsed) {
    for (const std::string name : {"sounds", "voices", "music", "soundAreas", "conversations"}) {
        // The leading slash ties the match to the whole file name, so that a table whose name
        // merely ends the same is still searched for uses.
        const Names mentioned = mentionedOutside("/" + name + ".dat");
        for (const std::string& entry : keysOf(table(name))) {
            if (!mentioned.contains(entry))
                ADD_FAILURE() << entry << " of " << name << " is unused";
        }
    }
    const Names mentioned = mentionedOutside(".language");
    // Walking the English keys covers the German ones, since the key test requires both languages
    // to have the same keys.
    for (const std::string& key : keysOf(texts("en"))) {
        if (!mentioned.contains(key) && !indirectKeys.contains(key))
            ADD_FAILURE() << "the text " << key << " is unused";
    }
}

} // namespace
} // namespace game::test
