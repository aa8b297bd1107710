#pragma once

#include "foundation/folder_settings.h"
#include "foundation/progress_reporter.h"
#include "foundation/prompter.h"
#include "foundation/proxy_params.h"
#include "foundation/significant_digits.h"
#include "foundation/web_service_settings.h"

#include <memory>
#include <mutex>

class HttpClient;
class NutritionContext;
class ShellServices;
class ShellWindows;
struct TEnumTranslations;
class TFeedTypeNameOrganizer;
class TLanguageOrganizer;
class TTreatmentDescriptorsOrganizer;
class TUserPreferences;

// The program-wide instances, created in boot order and torn down in reverse. The free functions of
// the model (TranslateText, the message dialogs, ...) read the current context; a test builds a fresh
// one on the stack and it becomes current until it is destroyed.
class AppContext
{
public:
    AppContext();
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    // The innermost living context, or none.
    static AppContext *current();

    // Services of the layers above; not owned. Unset services fall back to safe defaults.
    Prompter *prompter = nullptr;
    ProgressReporter *progress = nullptr;
    HttpClient *http = nullptr;
    ShellServices *shell = nullptr;
    ShellWindows *windows = nullptr;
    // The user's treatment-name catalogue of the run (TVandrelClasses::UserTreatments), from its
    // Init to its Close; none before, and in tests that do not set one.
    TTreatmentDescriptorsOrganizer *treatmentNames = nullptr;

    // Display names of the horse enumerations and of the feed types (see EnumTranslations(),
    // FeedTypeNames()); made on first use when the boot has not loaded them.
    std::unique_ptr<TEnumTranslations> EnumTranslations;
    std::unique_ptr<TFeedTypeNameOrganizer> FeedTypeNames;

    // The web-service addresses, token material and server choice of this run.
    WebServiceSettings webService;
    // The known folders and the root override state of this run.
    FolderSettings folders;

    // The proxy settings: empty from the start, and those the preferences window sets (none
    // until then). Every web client the program makes takes those in force (ProxyParamsInForce).
    // Written on the windows' thread through SetUserProxyParams, as web clients on other threads
    // read them.
    TProxyParams GProxyParams;
    std::unique_ptr<TProxyParams> GUserProxyParams;
    void SetUserProxyParams(std::unique_ptr<TProxyParams> params);
    // The user's proxy settings when there are some, else the program's; from any thread.
    TProxyParams ProxyParamsInForce() const;

    // Written by the user-preferences loader and the preferences window.
    TSignificantDigits SignificantDigits = sdDefaultDigits;

    // The user-interface texts of every country; TranslateText reads them. None until the boot
    // creates it: every text is then its key.
    std::unique_ptr<TLanguageOrganizer> LanguageOrganizer;

    // The user's preference record of the run (the user-data container's UserPreferences). None
    // until the boot creates it: readers then act as on a record with empty fields.
    std::unique_ptr<TUserPreferences> UserPreferences;

    // The nutrition layer's program-wide instances (nutrition/nutrition_context.h, reached through
    // Nutrition()). Held as a shared_ptr only so that this layer needs no complete type; the context
    // is its one owner. Declared last: it goes first at tear-down.
    std::shared_ptr<NutritionContext> Nutrition;

private:
    AppContext *m_previous = nullptr;
    mutable std::mutex m_proxyMutex;
};

// The proxy settings in force in the current context; the program's empty ones without a context.
TProxyParams ProxyParamsInForce();

// The prompter of the calling thread's scope (ThreadPrompterScope), else that of the current
// context, or one that writes to the log when there is none.
Prompter &UserPrompter();

// Gives the calling thread a prompter of its own in place of the context's while it lives: a
// worker thread, which must not reach the windows, installs one.
class ThreadPrompterScope
{
public:
    explicit ThreadPrompterScope(Prompter &prompter);
    ~ThreadPrompterScope();
    ThreadPrompterScope(const ThreadPrompterScope &) = delete;
    ThreadPrompterScope &operator=(const ThreadPrompterScope &) = delete;

private:
    Prompter *m_previous;
};
