#pragma once
// The colour-button sets of the open projects, one entry per machine and
// configuration under the key "<machine>_<configuration>". The set owns its
// entries.

#include <QMap>
#include <QObject>
#include <QString>

class QMapDockColor;

class QMapDockColors : public QObject
{
    Q_OBJECT

public:
    explicit QMapDockColors(QObject *parent = nullptr);
    ~QMapDockColors() override;

    static QString key(const QString &machineName, const QString &machineCfgName);

signals:
    void signal_cleanDockColorsProject(QString machineName, QString machineCfgName);
    void signal_cleanDockColorsModule(QString machineName, QString machineCfgName);

private:
    QMap<QString, QMapDockColor *> m_map;
};
