#pragma once
// The colour-button sets of the open projects, one per machine and
// configuration, counted by the projects that use them. The set owns its
// entries.

#include <QMap>
#include <QObject>
#include <QRgb>
#include <QString>

class QDockColorButton;
class QMapDockColor;

class QMapDockColors : public QObject
{
    Q_OBJECT

public:
    explicit QMapDockColors(QObject *parent = nullptr);
    ~QMapDockColors() override;

    // The key of a machine and configuration: "<machine>_<configuration>",
    // with an underscore of the machine name doubled so that no two pairs
    // share a key ("A_B" + "C" and "A" + "B_C" differ).
    static QString key(const QString &machineName, const QString &machineCfgName);

    bool contains(const QString &machineName, const QString &machineCfgName) const;
    QMapDockColor *find(const QString &machineName, const QString &machineCfgName) const;
    QMapDockColor *findOrCreate(const QString &machineName, const QString &machineCfgName);
    QDockColorButton *addButton(int category, const QString &machineName, const QString &machineCfgName, int order,
                                quint8 index, QRgb rgb);
    void addRef(const QString &machineName, const QString &machineCfgName);
    // One reference less; at 0 the set is announced, removed and deleted.
    void release(const QString &machineName, const QString &machineCfgName);
    int count() const { return m_map.size(); }

signals:
    void signal_cleanDockColorsProject(QString machineName, QString machineCfgName);
    void signal_cleanDockColorsModule(QString machineName, QString machineCfgName);

private:
    QMap<QString, QMapDockColor *> m_map;
};
