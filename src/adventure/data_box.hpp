#pragma once

#include "adventure/prelude.hpp"
#include "platform/files/files.hpp"

namespace adventure {

/// A named key-value store, kept as one JSON file in the documents directory.
class DataBox {
public:
    using Encoder = std::function<std::string(std::string_view)>;
    using Decoder = std::function<OptionalText(std::string_view)>;

    /// Reads the file.
    explicit DataBox(const std::string& id);
    static FilePath fileOf(const std::string& id) { return {"boxes/" + id + ".box", BaseDir::Documents}; }

    /// A missing file changes nothing; a damaged one gives an empty box.
    void load();
    /// Writes whole or not at all, after moving a damaged file aside. A failure is logged.
    bool save() const;

    /// Null removes the key.
    void set(const std::string& key, Json value);
    const Json& get(std::string_view key) const { return json::at(contents_, key); }
    bool hasValue(std::string_view key) const { return !get(key).is_null(); }
    // A text given as `other` names another key, whose value is compared.
    bool isValueHigher(std::string_view key, const Json& other) const;
    bool isValueLower(std::string_view key, const Json& other) const;
    bool isValueEqual(std::string_view key, const Json& other) const;
    void setIfNew(const std::string& key, Json value);
    void setIfHigher(const std::string& key, Json value);
    void setIfLower(const std::string& key, Json value);
    void increment(const std::string& key, double amount = 1);
    void decrement(const std::string& key, double amount = 1) { increment(key, -amount); }
    void clear() { contents_ = Json::object(); }
    void destroy() { clear(); }

    /// Whether backups should include the file.
    void setSync(bool enabled);
    bool getSync() const { return sync_; }
    const FilePath& getFilename() const { return file_; }

    std::string encode(const Encoder& encoder) const { return encoder(json::dump(contents_)); }
    /// Writes the decoded text over the file if it is a JSON object; the contents in memory stay.
    bool decode(const Decoder& decoder, std::string_view text) const;

private:
    const Json& operand(const Json& other) const;
    bool write(std::string_view text) const;

    FilePath file_;
    Json contents_ = Json::object();
    bool sync_ = true;
};

} // namespace adventure
