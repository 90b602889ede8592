#pragma once
// The colour buttons of one machine configuration, by category (palette
// plane 0 to 6), shared by the open projects that use that configuration,
// with the left and right colour last chosen per category. Owns its cells.

#include <QObject>
#include <QRgb>
#include <QString>
#include <QVector>

class QDockColorButton;

class QMapDockColor : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCategories = 7;

    explicit QMapDockColor(QObject *parent = nullptr);
    ~QMapDockColor() override;

    int refCount() const { return m_nRefCount; }
    void incRef() { ++m_nRefCount; }
    void decRef()
    {
        if (m_nRefCount > 0)
            --m_nRefCount;
    }

    QString machineName() const { return m_strMachineName; }
    void setMachineName(const QString &name) { m_strMachineName = name; }
    QString machineCfgName() const { return m_strMachineCfgName; }
    void setMachineCfgName(const QString &name) { m_strMachineCfgName = name; }

    QRgb leftRgb(int category) const { return valid(category) ? m_choice[category].leftRgb : 0; }
    void setLeftRgb(int category, QRgb rgb);
    QRgb rightRgb(int category) const { return valid(category) ? m_choice[category].rightRgb : 0; }
    void setRightRgb(int category, QRgb rgb);
    quint8 leftIndex(int category) const { return valid(category) ? m_choice[category].leftIndex : 0; }
    void setLeftIndex(int category, quint8 index);
    quint8 rightIndex(int category) const { return valid(category) ? m_choice[category].rightIndex : 0; }
    void setRightIndex(int category, quint8 index);

    int buttonCount(int category) const { return valid(category) ? m_buttons[category].size() : 0; }
    QDockColorButton *buttonAt(int category, int position) const;
    QDockColorButton *buttonById(int category, quint8 index) const;
    // A new cell (palette index, order, colour set in this order) appended
    // to the category. Outside 0 to 6 the cell is not kept: the caller owns it.
    QDockColorButton *addButton(int category, int order, quint8 index, QRgb rgb);

private:
    static bool valid(int category) { return category >= 0 && category < kCategories; }
    struct Choice
    {
        QRgb leftRgb = 0, rightRgb = 0;
        quint8 leftIndex = 0, rightIndex = 0;
    };

    int m_nRefCount = 0;
    QString m_strMachineName;
    QString m_strMachineCfgName;
    Choice m_choice[kCategories];
    QVector<QDockColorButton *> m_buttons[kCategories];
};
