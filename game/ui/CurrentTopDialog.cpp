/*
 * Creates the single shared holder on the first call to Instance.
 */
#include "game/ui/CurrentTopDialog.h"

CurrentTopDialog* CurrentTopDialog::Instance() {
    static CurrentTopDialog instance;
    return &instance;
}
