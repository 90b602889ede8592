#pragma once
// Message numbers OrvAut sends through its progress signals. The progress
// dialog (QDlgProgressBarInfo) holds their texts; keep both in step.
//
// signalElaboraMsg(kind, a, b, c, text):
//   kind 1 start     a = last step of the bar, c = message number
//   kind 2 progress  b = step reached, c = message number
//   kind 3 done      b = step reached, c = message number (the dialog closes)
//   kind 4 error     text = the reason (c = message number when text is empty)
// signalCodifyMsg(type, a, b, code, text) uses types 101 start (a = last
// step), 102 progress (b = step), 103 done, 104 error (code); the free-mode
// twin signalCodifyFreeMsg uses 111..114.

namespace OrvAutMsg {

enum Kind { KindStart = 1, KindStep = 2, KindDone = 3, KindError = 4 };

enum CodifyType {
    CodifyStart = 101, CodifyStep = 102, CodifyDone = 103, CodifyError = 104,
    CodifyFreeStart = 111, CodifyFreeStep = 112, CodifyFreeDone = 113, CodifyFreeError = 114
};

enum Code {
    // progress
    ElaStart = 40,          // elaboration started
    ElaMglPlane = 41,       // stitch plane built
    ElaGuiPlane = 42,       // yarn-guide plane built
    ElaCommands = 43,       // machine commands elaborated
    ElaDone = 44,           // elaboration complete
    ElaModuleRules = 45,    // module rules verified
    ElaVellKnit = 46,       // VellKnit commands built
    ElaVellAli = 47,        // VellMap / VellShape commands built
    CodPrepStart = 48,      // codification being prepared
    CodPrepDone = 49,       // project ready for the codification
    ElaFreeMode = 50,       // free-mode plane built
    ElaFreeCommands = 51,   // free-mode commands confirmed

    // errors
    ErrNoProject = 60,      // no project data
    ErrNoCatalogue = 61,    // the machine's command catalogue is empty
    ErrColorNoGuide = 62,   // a colour has no yarn guide
    ErrFeedsDivide = 63,    // the feeds do not divide the drawing
    ErrNotAvailable = 64,   // call not available in this version
    ErrDrawingSize = 65,    // drawing empty or larger than the machine
    ErrNoMachine = 66,      // no machine description
    ErrColorNoModule = 67,  // a colour has no stitch module
    ErrNoFeeder = 68,       // a Vell feature has no feeder mounted
    ErrNotElaborated = 69,  // project not elaborated
    ErrInconsistent = 70,   // elaborated data do not match the drawing
    ErrFreeMode = 71        // project not in free-command mode
};

} // namespace OrvAutMsg
