// The tip that confirms a share: the game's link is on the clipboard, ready to paste.
#include "game/ui/UITipLinkCopied.h"
#include "scene/DialogPrefabs.h"
#include "scene/TipTemplate.h"

void RegisterLinkCopiedTip() {
    tip_template::RegisterMessage<UITipLinkCopied>("UITipLinkCopied", "Link Copied",
                                                   "The link is on your clipboard.\nPaste it to share the game!", true);
}
