#pragma once
// The request block shared by the shell link (QIMuvoShell) and the shell
// program (muvora-shell): one shared-memory segment of 81944 bytes.
//
//   offset            size  field                written by
//   0                 4     opCode (1..5)        link
//   4                 4     opParam              link
//   8                 4     shellStatus          shell program
//   12                4     machineCodeEnvIdent  link (operations 1, 2)
//   16                4     projectRevision      link (operations 1, 2)
//   20 + 2048*k       2048  request text k, k = 0..19
//   40980             4     answerCount          shell program
//   40984 + 2048*j    2048  answer text j, j = 0..19
//
// Words are 32-bit little-endian; texts are UTF-16LE code units, at most
// 1023 of them followed by a zero unit. The shell program writes an answer
// text before it raises answerCount over it, and its final status last.
//
// Final statuses: 1 done; 3 failure; 11 the project data given cannot be
// coded; 12 the machine environment does not match the program.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace MuvoraBlock {

constexpr int kSize = 81944;
constexpr int kOpCode = 0;
constexpr int kOpParam = 4;
constexpr int kShellStatus = 8;
constexpr int kEnvIdent = 12;
constexpr int kRevision = 16;
constexpr int kRequestTexts = 20;
constexpr int kAnswerCount = 40980;
constexpr int kAnswerTexts = 40984;
constexpr int kTextSlots = 20;
constexpr int kSlotBytes = 2048;
constexpr int kSlotUnits = kSlotBytes / 2; // terminator included

enum Status { StatusRunning = 0, StatusDone = 1, StatusFailed = 3, StatusBadProject = 11, StatusBadEnvironment = 12 };
// True for the statuses the shell program ends with.
inline bool isFinalStatus(int status)
{
    return status == StatusDone || status == StatusFailed || status == StatusBadProject
           || status == StatusBadEnvironment;
}
enum Op { OpCodify = 1, OpCodifyNoPoll = 2, OpSend = 3, OpReceive = 4, OpDevDis = 5 };

// The segment's key: "MuvoShellSharedMemory". On Unix the segment is named
// by a file in the user's private runtime folder (one per user, and one per
// test run, which brings its own runtime folder); elsewhere by the key alone.
QString nativeKey();
// True when nativeKey() is a native key (else use it with setKey).
bool usesNativeKey();
QString keyName();

qint32 readWord(const uchar *block, int offset);
void writeWord(uchar *block, int offset, qint32 value);

// Writes text into a slot that is zeroed first; a text longer than 1023
// units is cut there (the slot keeps its terminator).
void writeText(uchar *slot, const QString &text);
// Reads a slot up to its first zero unit; false (text empty) when the slot
// holds no zero unit at all.
bool readText(const uchar *slot, QString *text);

inline uchar *requestSlot(uchar *block, int k) { return block + kRequestTexts + kSlotBytes * k; }
inline const uchar *requestSlot(const uchar *block, int k) { return block + kRequestTexts + kSlotBytes * k; }
inline uchar *answerSlot(uchar *block, int j) { return block + kAnswerTexts + kSlotBytes * j; }
inline const uchar *answerSlot(const uchar *block, int j) { return block + kAnswerTexts + kSlotBytes * j; }

// A request as the shell program reads it.
struct Request
{
    qint32 opCode = 0;
    qint32 opParam = 0;
    qint32 envIdent = 0;
    qint32 revision = 0;
    QStringList texts; // 20 texts
};

// Reads a request from size bytes; false with the reason when the block is
// short, the operation unknown or a text of the operation unterminated.
bool readRequest(const uchar *block, qsizetype size, Request *request, QString *error);

} // namespace MuvoraBlock
