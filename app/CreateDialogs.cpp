#include "app/CreateDialogs.h"

#include "app/MemoryMapOpening.h"

#include "comm/UParGen.h"
#include "import/ImportTools.h"
#include "options/UAbout.h"
#include "options/USoftOptions.h"
#include "probe/ProbeTool.h"
#include "store/UNew_Project.h"
#include "store/UOpenConf.h"
#include "tables/UKNXAccess.h"
#include "tables/UModbus_TCP_Master_Set_Access.h"
#include "update/UBootTCP.h"

DialogSet createDialogs(TFGatewrightFirmWare &main, Application &app, Prompter &prompter, EchoClient &echo,
                          const std::function<bool()> &checkVersion)
{
    DialogSet d;
    d.BootTCP = new TFBootTCP(app, prompter, echo, &main);
    d.newProject = new TFNew_Project(app, prompter, &main);
    d.OpenConf = new TFOpenConf(app, &main);
    d.About = new TFAbout(&main);
    d.SoftOptions = new TFSoftOptions(app, prompter, checkVersion, &main);
    d.ParGen = new TFParGen(app, prompter, &main);
    d.KNXAccess = new TFKNXAccess(app, prompter, &main);
    d.modbusTcpMasterSetAccess = new TFModbus_TCP_Master_Set_Access(app, prompter, &main);
    addMemoryMapTools(app, prompter, d);
    addProbeTool(*d.modbusTcpMasterSetAccess, app, prompter);
    addImportTools(*d.KNXAccess, app, prompter);
    addImportTools(*d.modbusTcpMasterSetAccess, app, prompter);
    main.setDialogs(d);
    return d;
}
