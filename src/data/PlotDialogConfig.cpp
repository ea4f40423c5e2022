/*
 * Fills the dialogue table with two chains of five lines, 1001 to 1005 and 2001 to 2005.
 */
#include "data/PlotDialogConfig.h"

namespace Config {

void PlotDialogConfig::InitData() {
    // roleDir and rolePos go with the speaker: 0, 0 for the nurse and 1, 1 for the patient. The
    // last line of each chain holds -1.
    AddRows({
        {"1001", {"nurse", 0, 0, 1.0f, "dialog_new01", 1002}},
        {"1002", {"patient", 1, 1, 1.0f, "dialog_new02", 1003}},
        {"1003", {"nurse", 0, 0, 0.5f, "dialog_new03", 1004}},
        {"1004", {"nurse", 0, 0, 1.0f, "dialog_new04", 1005}},
        {"1005", {"patient", 1, 1, 1.0f, "dialog_new05", -1}},
        {"2001", {"nurse", 0, 0, 1.0f, "dialog_upgrade01", 2002}},
        {"2002", {"patient", 1, 1, 1.0f, "dialog_upgrade02", 2003}},
        {"2003", {"nurse", 0, 0, 1.0f, "dialog_upgrade03", 2004}},
        {"2004", {"nurse", 0, 0, 1.0f, "dialog_upgrade04", 2005}},
        {"2005", {"patient", 1, 1, 1.0f, "dialog_upgrade05", -1}},
    });
}

}  // namespace Config
