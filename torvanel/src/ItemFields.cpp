#include <torvanel/ColumnListBox.hpp>

#include "KeptRowFields.hpp"
#include "RowFields.hpp"

namespace {

// One field as it is drawn: a literal one as the row's own bytes, any other
// as far as the request reads.
inline void answer(IListBoxItemFieldsEvent& event, const RowFields& row, const FieldSpan& field) {
    if (field.literal) {
        event.addField(event.itemBytes().substr(field.begin, field.drawnEnd - field.begin), field.goesOn);
        return;
    }
    bool goesOn = false;
    const std::string drawn = row.drawnStart(field, event.maxBytes(), goesOn);
    event.addField(drawn, goesOn);
}

}  // namespace

// A field asked for in part is read only as far as that part needs: the first
// from the row's start, a later one of a column from where the kept fields
// of a drawn row say it lies, so that a cell of a huge row costs what the
// cell reads. Otherwise the row is cut front to back, to its last field. A
// column's field asked for in part is answered as its column draws it, so
// one that the row lacks is empty.
bool ColumnListBox::queryItemFields(IListBoxItemFieldsEvent& event) {
    const std::string_view text = event.itemBytes();
    const std::size_t first = event.firstField();
    if (colList.empty()) {
        // The text whole is the one field, as it is drawn.
        if (first == 0) event.addField(text);
        event.setHandled();
        return true;
    }
    RowFields row(text, chDefDelim);
    const bool inPart = event.maxBytes() != IListBoxItemFieldsEvent::all && event.maxFields() == 1;
    if (inPart && first == 0) {
        answer(event, row, row.nextStart(event.maxBytes()));
    } else if (inPart && first < colList.size() && itemBytes(event.itemId()).data() == text.data()) {
        if (!keptRows) keptRows = std::make_unique<KeptRowFields>();
        answer(event, row, keptRows->fields(*this, event.itemId(), chDefDelim, colList.size())[first]);
    } else {
        for (std::size_t field = 0; event.fieldCount() < event.maxFields() && (field == 0 || !row.atEnd()); ++field) {
            const FieldSpan span = row.nextSpan();
            if (field >= first) answer(event, row, span);
        }
        if (inPart && first < colList.size() && event.fieldCount() == 0) event.addField({});
    }
    event.setHandled();
    return true;
}
