#pragma once
#include <QObjectList>
#include <QSharedPointer>
#include <QList>

class QObject;

// Re-applies an object's visible texts after a change of the interface language.
// No virtual destructor on purpose: objects are never deleted through it.
class UlvoRetranslatable
{
public:
    virtual void Retranslate() = 0;

protected:
    ~UlvoRetranslatable() = default;
};

class UlvoRetranslateAdapteeBase
{
public:
    virtual ~UlvoRetranslateAdapteeBase() = default;
    virtual void Invoke() = 0;
};

// Calls one member function without arguments of the object it serves.
template <class T>
class UlvoRetranslateAdaptee : public UlvoRetranslateAdapteeBase
{
public:
    UlvoRetranslateAdaptee(T* object, void (T::*member)()) : m_pObject(object), m_member(member) {}
    void Invoke() override { (m_pObject->*m_member)(); }

private:
    T* m_pObject;
    void (T::*m_member)();
};

// A retranslatable that runs its registered actions in registration order. It is the
// virtual base of the mix-ins below, so a class taking several of them has one list.
class UlvoRetranslateAdaptor : public UlvoRetranslatable
{
public:
    void AddAdaptee(const QSharedPointer<UlvoRetranslateAdapteeBase>& adaptee);
    // Runs a copy of the list: actions added meanwhile wait for the next call.
    void Retranslate() override;

protected:
    ~UlvoRetranslateAdaptor() = default;

private:
    QList<QSharedPointer<UlvoRetranslateAdapteeBase>> m_adaptees;
};

// Mix-in of widgets that show one text id (-1: a text without id, left untouched).
class UlvoHasStringId : public virtual UlvoRetranslateAdaptor
{
public:
    explicit UlvoHasStringId(int textId = -1);
    // Replaces the id; the text changes at the next Retranslate.
    void SetStringId(int textId) { m_nStringId = textId; }
    int GetStringId() const { return m_nStringId; }
    // Shows the text of the id.
    virtual void ApplyStringId(int textId) = 0;

protected:
    ~UlvoHasStringId() = default;

private:
    void ApplyOwnStringId();
    int m_nStringId;
};

// Mix-in of containers that pass Retranslate on to their direct children. The class
// that takes it must also be a QObject.
class UlvoRetranslateAllChildren : public virtual UlvoRetranslateAdaptor
{
public:
    UlvoRetranslateAllChildren();

protected:
    ~UlvoRetranslateAllChildren() = default;

private:
    void RetranslateChildren();
};

// Calls Retranslate on every object of the list that is retranslatable.
void RetranslateObjects(const QObjectList& objects);
