#pragma once

#include "platform/widgets/scroll_view.hpp"

namespace platform {

struct TableRowOptions {
    /// A heading. It does not answer to touches.
    bool isCategory = false;
    double height = 40;
    Colour rowColor = colours::clear;
    /// While the row is touched.
    Colour rowOverColor = colours::clear;
    /// Of the line under the row; the theme's when left out.
    std::optional<Colour> lineColor;
};

/// A row to be filled. Its group has its origin at the row's top left.
struct TableRow {
    int index = 1; ///< From 1.
    bool isCategory = false;
    double width = 0;
    double height = 0;
    GroupHandle group;
};

struct TableViewOptions {
    double width = 500;
    double height = 200;
    Colour backgroundColor = colours::clear;
    /// Called once for each row, as it is inserted.
    std::function<void(const TableRow&)> onRowRender;
};

/// A scrolling list of rows.
class TableViewObject : public ScrollView {
public:
    explicit TableViewObject(TableViewOptions options = {});

    void insertRow(const TableRowOptions& options);
    int getNumRows() const { return static_cast<int>(rows_.size()); }

private:
    struct Row {
        TableRowOptions options;
        double bottom = 0;
        Handle<PaintedObject> background;
    };

    void onContentTouch(TouchPhase phase, Point at) override;

    std::function<void(const TableRow&)> onRowRender_;
    std::vector<Row> rows_;
};

namespace widget {

Handle<TableViewObject> newTableView(TableViewOptions options);

} // namespace widget
} // namespace platform
