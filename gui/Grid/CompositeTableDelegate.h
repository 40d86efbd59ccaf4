#pragma once
#include "gui/Grid/UlvoTableDelegate.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <functional>

class QAbstractItemView;

// The cancel-button icon of a state (0 normal, 1 hover, 2 pressed) comes from the camera
// code, which sits above this library and installs the provider at start-up.
using UlvoCancelIconPathProvider = std::function<QString(int state)>;
void SetCancelIconPathProvider(UlvoCancelIconPathProvider provider);

// The behaviour of one column of a composite table; the defaults do nothing.
class DelegateHandlerBase : public QObject
{
    Q_OBJECT
public:
    explicit DelegateHandlerBase(QObject* parent = nullptr) : QObject(parent) {}

    virtual QWidget* CreateEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index);
    virtual void DestroyEditor(QWidget* editor, const QModelIndex& index, QAbstractItemView* view);
    virtual void SetModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index);
    virtual bool SetEditorData(QWidget* editor, const QModelIndex& index);
    virtual bool HelpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                           const QModelIndex& index);
    virtual bool EditorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                             const QModelIndex& index);
    virtual void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, int hoveredRow,
                       QAbstractItemView* view);
    virtual bool IsEditOnRelease() const;
};

// A delete icon in the middle of the cell; a click on it reports the cell.
class DelegateHandlerDelete : public DelegateHandlerBase
{
    Q_OBJECT
public:
    explicit DelegateHandlerDelete(QObject* parent);

    bool HelpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    bool EditorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, int hoveredRow,
               QAbstractItemView* view) override;
    int GetHotRow() const { return m_nHotRow; }
    QRect IconRect(const QRect& cell) const;

signals:
    void SigDeleteClicked(int Row, int Column);

private:
    QPixmap m_images[3];
    int m_nHotRow = -1;
};

// A cell edited in place with the line edit of the widget library, framed red while its
// value is invalid (2268) or duplicate (2269); every changed value is reported.
class DelegateHandlerLineEdit : public DelegateHandlerBase
{
    Q_OBJECT
public:
    DelegateHandlerLineEdit(QObject* parent, int inputType);

    QWidget* CreateEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    void SetModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) override;
    bool SetEditorData(QWidget* editor, const QModelIndex& index) override;
    bool HelpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    void Paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, int hoveredRow,
               QAbstractItemView* view) override;
    bool IsEditOnRelease() const override;

signals:
    void SigDataModified(int Row, int Column);

private:
    int m_nInputType;
};

// A table delegate whose columns each may have their own handler (editor, events, tool
// tips, painting over the ordinary cell); columns past the handler list behave as in the
// plain table delegate. The handlers are not owned.
class CompositeTableDelegate : public UlvoTableDelegate
{
    Q_OBJECT
public:
    explicit CompositeTableDelegate(QObject* parent);
    void SetHandlers(const QList<DelegateHandlerBase*>& handlers) { m_handlers = handlers; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

public slots:
    bool helpEvent(QHelpEvent* pEvent, QAbstractItemView* pView, const QStyleOptionViewItem& Option,
                   const QModelIndex& Index) override;

private:
    DelegateHandlerBase* Handler(int column) const;

    QList<DelegateHandlerBase*> m_handlers;
};
