#include "main/app/Viewdeck/Models/VdModels.h"

void GetDecoderLayoutTypes(const QString& model, QList<int>& types)
{
    types.clear();
    if (model == QLatin1String("RK410"))
        types = {1, 4, 6, 9, 16, 25, -2};
    else if (model == QLatin1String("RK620"))
        types = {1, 4, 6, 9, 16, 25, 36, -2};
}
