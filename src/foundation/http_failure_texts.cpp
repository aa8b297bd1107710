#include "foundation/http_client.h"
#include "foundation/translate_text.h"

HttpFailureTexts TranslatedHttpFailureTexts()
{
    const HttpFailureTexts keys;
    return {TranslateText(keys.NoReplyWithin), TranslateText(keys.NoHttpReply), TranslateText(keys.ReplyCutShort)};
}
