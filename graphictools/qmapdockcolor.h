#pragma once
// The colour buttons of one machine configuration, by category (palette
// plane 0 to 6), shared by the open projects that use that configuration.

#include <QObject>
#include <QString>

class QMapDockColor : public QObject
{
    Q_OBJECT

public:
    explicit QMapDockColor(QObject *parent = nullptr);
    ~QMapDockColor() override;

    QString machineName() const { return m_strMachineName; }
    void setMachineName(const QString &name) { m_strMachineName = name; }
    QString machineCfgName() const { return m_strMachineCfgName; }
    void setMachineCfgName(const QString &name) { m_strMachineCfgName = name; }

private:
    QString m_strMachineName;
    QString m_strMachineCfgName;
};
