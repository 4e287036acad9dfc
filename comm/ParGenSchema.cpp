#include "comm/ParGenSchema.h"

#include "platform/Text.h"

ParGen Default_ParGen()
{
    ParGen p;
    for (const ParGenElement *e : ParGenSchema::InFileOrder) {
        if (e->text)
            p.*e->text = QString::fromLatin1(e->defaultText);
    }
    p.KNX_TYPE = intOr(QString::fromLatin1(ParGenSchema::KnxType.defaultText), 0);
    p.Modbus_TCP_Master_EN_GAT = ParGenSchema::flagSet(QString::fromLatin1(ParGenSchema::EnGat.defaultText));
    return p;
}
