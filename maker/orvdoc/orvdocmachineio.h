#pragma once
// Machine values inside our document files, written field by field (the
// stream form of QMachineInfo is not used: our reader bounds every count).
class QMachineInfo;
class QOrvDocReader;
class QOrvDocWriter;

void orvDocWriteMachineInfo(QOrvDocWriter &w, const QMachineInfo &info);
bool orvDocReadMachineInfo(QOrvDocReader &r, QMachineInfo &info);
