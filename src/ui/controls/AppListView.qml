import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// A clipped list with a scroll bar. Only the rows in view exist. Tab and Shift+Tab go from row to row in the
// order of the list, which is not the order in which the view made its rows, and the row reached is scrolled
// into view.
ListView {
    id: root

    function rowOf(item) {
        let row = item;
        while (row && row.parent !== root.contentItem)
            row = row.parent;
        return row;
    }

    function showFocusedRow() {
        const focused = Window.activeFocusItem;
        if (!rowOf(focused))
            return;
        const top = focused.mapToItem(root.contentItem, 0, 0).y;
        const bottom = top + focused.height;
        if (top < root.contentY)
            root.contentY = top;
        else if (bottom > root.contentY + root.height)
            root.contentY = bottom - root.height;
    }

    // Where Tab stops first in a row, or last when going backwards: a row may hold several controls, or be
    // only a frame around them.
    function tabStopIn(row, forward) {
        if (!row)
            return null;
        const first = row.activeFocusOnTab && row.visible && row.enabled ? row : row.nextItemInFocusChain(true);
        if (!first || rowOf(first) !== row)
            return null;
        let last = first;
        for (let next = first.nextItemInFocusChain(true); !forward && next && next !== first && rowOf(next) === row; next = next.nextItemInFocusChain(true))
            last = next;
        return forward ? first : last;
    }

    // Called by the focused control on Tab. Returns whether it moved the focus; the controls inside a row are
    // left to the usual order.
    function focusRowBeside(forward) {
        const focused = Window.activeFocusItem;
        const row = rowOf(focused);
        if (!row || rowOf(focused.nextItemInFocusChain(forward)) === row)
            return false;
        const index = row === root.headerItem ? -1 : row === root.footerItem ? root.count : root.indexAt(row.x + 1, row.y + 1);
        if (index < -1)
            return false;
        const target = index + (forward ? 1 : -1);
        const reason = forward ? Qt.TabFocusReason : Qt.BacktabFocusReason;
        if (target >= 0 && target < root.count) {
            root.positionViewAtIndex(target, ListView.Contain);
            const stop = tabStopIn(root.itemAtIndex(target), forward);
            stop?.forceActiveFocus(reason);
            return !!stop;
        }
        const end = target < 0 ? root.headerItem : root.footerItem;
        const endStop = end !== row ? tabStopIn(end, forward) : null;
        if (endStop) {
            endStop.forceActiveFocus(reason);
            return true;
        }
        // Out of the list, past whatever rows the view still keeps.
        let outside = forward ? focused.nextItemInFocusChain(true) : root.nextItemInFocusChain(false);
        // A row can hold several stops; the walk ends for certain when it comes round again.
        const first = outside;
        while (outside && outside !== focused && rowOf(outside)) {
            outside = outside.nextItemInFocusChain(forward);
            if (outside === first)
                return false;
        }
        if (!outside || outside === focused)
            return false;
        outside.forceActiveFocus(reason);
        return true;
    }

    clip: true
    spacing: 2
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: AppScrollBar {
    }

    Connections {
        target: root.Window.window

        function onActiveFocusItemChanged() {
            root.showFocusedRow();
        }
    }

    // A removed row's delegate must go now, before the object it reads is deleted. The view learns of the
    // removal only after `rowsRemoved` has been handled here, so the layout waits for the new count.
    Connections {
        property bool rowIsGone: false

        target: root.model instanceof ObjectListModel ? root.model : null

        function onRowsRemoved() {
            rowIsGone = true;
        }

        function onCountChanged() {
            if (rowIsGone)
                root.forceLayout();
            rowIsGone = false;
        }
    }
}
