#pragma once

#include <QStyledItemDelegate>

class AccessTableModel;

// Draws and edits the cells of an access grid: the current cell bold on #B6CAEA,
// check boxes centred and toggled in place, drop-down and editable drop-down
// cells edited with a combo box over the column's shared item list. An editor
// exists only while a cell is being edited.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    GridDelegate(const AccessTableModel &model, QObject *parent);

    static inline const QColor FocusColour{0xB6, 0xCA, 0xEA};

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    void commitAndClose();
    bool isCheck(const QModelIndex &index) const;
    QRect checkRect(const QStyleOptionViewItem &option) const;

    const AccessTableModel &m_model;
};
