/*
 * Stacks rows of differing heights in the content of a scroll view and highlights the row under a
 * touch. Each row's bottom edge is kept, and gives the next row's top, the height of the content
 * and the range in which a touch hits the row.
 */
#include "platform/widgets/table_view.hpp"

#include "platform/widgets/theme.hpp"

namespace platform {

TableViewObject::TableViewObject(TableViewOptions options)
    : ScrollView({options.width, options.height}, options.backgroundColor),
      onRowRender_(std::move(options.onRowRender)) {}

void TableViewObject::insertRow(const TableRowOptions& options) {
    const auto group = content()->add<GroupObject>();
    group->y = rows_.empty() ? 0 : rows_.back().bottom;
    const auto background = theme::addRect(*group, {0, 0, width(), options.height}, options.rowColor);
    // The bounds are edges: in a row 40 high the line runs from 39.25 to 40.
    theme::addRect(*group, {0, options.height - theme::hairline, width(), options.height},
                   options.lineColor.value_or(theme::line));
    // The row is stored before the callback runs, so getNumRows() is already its index, counted
    // from 1.
    rows_.push_back({options, group->y + options.height, background});
    setContentHeight(rows_.back().bottom);
    if (onRowRender_)
        onRowRender_({getNumRows(), options.isCategory, width(), options.height, group});
}

void TableViewObject::onContentTouch(TouchPhase phase, Point at) {
    const bool isDown = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    for (const auto& [options, bottom, background] : rows_) {
        // The bottom edge is left out, so with two rows of 40 a touch at y = 40 holds the second
        // alone. Once the touch is over isDown is false, and the loop gives every row its plain
        // colour back.
        const bool isHeld = isDown && !options.isCategory && at.y >= bottom - options.height && at.y < bottom;
        background->fill = isHeld ? options.rowOverColor : options.rowColor;
    }
}

Handle<TableViewObject> widget::newTableView(TableViewOptions options) {
    return display::make<TableViewObject>(std::move(options));
}

} // namespace platform
