// The operations of TPreferences are spread over these files in src/foundation/:
//   preferences_folders.cpp    the folders and files of the data root, the known folders, the country
//   preferences_addresses.cpp  the addresses of the resource host and the web pages, and help files

#pragma once

#include <QString>

// The one place that knows the program's folder layout and the addresses of the resource host and
// the maker's web site. Every operation is class-level; the class holds no state (the folders and
// hosts come from the application context).
//
// R is the data root, S = R + "Save/", D = the shared program data folder. Every folder is a full
// path ending in "/". The folders marked "created" are created, with their parents, whenever they
// are asked for and missing; a folder that cannot be created is told to the user once, and its
// path is still returned.
class TPreferences
{
public:
    // The translation organizer's active country; the default country of the shell while no
    // organizer (or no active country) exists; 44 without either.
    static int ActiveCountry();

    // Known folders.
    static QString UserMyDocumentsFolder();
    static QString CommonDocumentsFolder();
    // The folder of the program itself.
    static QString ProgramFolder();

    // The known folders by their shell numbers, each ending in "/", or empty when this machine
    // has no such folder: 0 the desktop, 5 the user's documents, 26 the user's roaming settings
    // (the generic configuration folder), 28 the user's local application data (the generic data
    // folder), 42 the program's folder, 46 the shared documents folder + "Vandrel_data3/". Every
    // other number gives an empty text.
    static QString GetSpecialFolderPath(int folderNumber);
    static QString DeskTopFolder();     // GetSpecialFolderPath(0)
    static QString AppDataFolder();     // GetSpecialFolderPath(26)
    static QString UserAppDataFolder(); // GetSpecialFolderPath(28)

    // The older layout, kept for the files of earlier versions; these never create a folder.
    // B is the override path while the override is active, else the user's documents folder;
    // C is GetSpecialFolderPath(46).
    static QString DefaultSaveDirectory();   // B + "Save/"
    static QString TempDirectory();          // B + "temp/"
    static QString DefaultBackupDirectory(); // B + "Vandrel_Backup/"
    static QString ResourcesDirectory();     // C + "Resources/"
    static QString Imagesdirectory();        // C + "Images/"
    static QString SymbolsDirectory();       // C + "Images/symbols/"
    static QString BreedImagesDirectory();   // Imagesdirectory + "breedimages/"

    // <Common Documents>/Vandrel3/: the folder of the root override file (not created).
    static QString VandrelOverridesFolder();
    // VandrelOverridesFolder + "Vandrel3Root.xml".
    static QString RootOverrideFileName();

    // <My Documents>/Vandrel3/ (created).
    static QString Vandrel3DefaultRootFolder();
    // R: the override path while the override is active, else the default root (created).
    static QString Vandrel3RootFolder();
    // The name of the lock file directly in R that a running program holds (not a path): it is
    // never copied or moved with the data.
    static QString DataRootLockName();
    static QString TempFolder();            // R + "Temp/" (created)
    static QString WebHorseFolder();        // R + "WebHorses/" (created)
    static QString DefaultBackupFolder();   // R + "UserDataBackup/" (created)
    static QString AutomaticBackupFolder(); // R + "UserDataBackup/Automatic/" (created)
    static QString VandrelSaveFolder();     // S (created)
    static QString ActiveSaveFolder();      // S (created)
    static QString ActiveSaveDirectory();   // S (created)
    static QString ExportImportFolder();    // S + "ExportImport/" (created)
    static QString UserDataFolder();        // S + "UserData/" (created)
    static QString UserDataImageFolder();   // S + "UserData/Images/" (created)
    static QString UserReportsFolder();     // S + "UserReports/" (created)
    // S + "Feeds/" + the run's feeds country (FolderSettings::FeedsCountry, else the active
    // country) + "/" (created)
    static QString FeedsFolder();
    static QString FeedsDirectory(); // the same path, not created
    // S + the translated folder name of "MyFeedAnalysesTxt", made a legal file name (created).
    static QString MyFeedAnalysesFolder();

    // D = <Common Documents>/Vandrel3/vandrel_data3/ (not created).
    static QString VandrelDataFolder();
    static QString ResourcesFolder();   // D + "resources/" (created)
    static QString BreedImagesFolder(); // D + "breedimages/" (created)
    static QString LogosFolder();       // D + "logos/" (created)
    // D + "guides/", and + the nutrient's global name + "/" when one is given (created).
    static QString GuidesFolder(const QString &nutrient = QString());

    // Files.
    static QString TempTreatmentHTMLFile();      // TempFolder + "htmltreatments.htm"
    static QString Behovslistefilnavn();         // ResourcesFolder + "behovsliste.txt"
    static QString TreatmentsRegisterFileName(); // ResourcesFolder + "treatmentregister<country>.txt"
    static QString GuarantyFeedFile();           // empty

    // Resource host (H, an address ending in "/"); file names are appended as given.
    static QString VarnokGeneralResourceURL(const QString &file); // H + "general/" + file
    static QString VarnokGuidesResourceURL(const QString &nutrient,
                                           const QString &file);   // H + "guides/" + nutrient lower case + "/" + file
    static QString VarnokNationalResourceURL(const QString &file); // H + active country + "/" + file
    static QString Varnok_vandrel_data_resourceURL(const QString &file); // H + "vandrel_data/resources/" + file
    static QString VarnokImagesResourceURL(const QString &file);         // H + "images/" + file
    static QString VarnokLogosResourceURL(const QString &file);          // H + "logos/" + file
    static QString VarnokBrandURLs(const QString &file);                 // H + "brands/" + file

    // Web site (W, an address ending in "/"; L the language code of the active country;
    // N = NationalWebPage).
    static QString NationalWebPage();                             // W + "index.php/" + L + "/"
    static QString JoomlaGuidesURL();                             // N
    static QString TiskelManualPath();                            // W + "index.php/" + L + "/3manual"
    static QString TiskelEmailHelp();                             // TiskelManualPath + "/3other/3mapi"
    static QString JoomlaTreatmentInfo();                         // N + "3manual/3treatments/"
    static QString VarnokArticlesURL(const QString &articlePath); // N + "links/" + articlePath
    static QString URLUpdate();                                   // VarnokArticlesURL("324-new-version")
    static QString LocalInfofilePath();
    static QString AboutFilePath();
    static QString StartInfoFileName();
    static QString NormsFilePath();
    static QString DigestionFilePath();
    static QString ProgramVersionFeatures();
    static QString TopicOfTheMonthURL();
    static QString NewsURL();
    static QString FirstStartHelpURL();
    static QString LatestVersionInfoURL(); // N + "program/3latest-version"
    static QString InstallerURL();         // the download host + "install/installvandrel3.exe"
    static QString QuickFeedsHelpStableURL();
    static QString QuickFeedListHelpURL();
    static QString DecimalsHelpURL();
    static QString UserBreedsHelpURL();
    // The English page of a national page: the national prefix N is replaced by the English one.
    // An address that does not begin with N is returned as it is.
    static QString EnglishTiskelFallBackURL(const QString &nationalURL);
};
