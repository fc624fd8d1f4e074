/*
 * Holds the program's wording in five languages in one table fixed at build time, and works out
 * the language of the system. tr() finds a text by two indexes, the key for the row and the
 * language for the column, so the rows have to stand in the order of TextKey; a static_assert
 * checks this during the build. url_warning_text builds on tr() for warnings about a link, joining
 * two texts or putting in a brand's name. detect_language reads the locale from the environment
 * and falls back to English. No state here changes while the program runs.
 */
#include "app/texts.hpp"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <optional>

#include "zemlitra/link_warnings.hpp"
#include "zemlitra/unicode.hpp"

namespace zemlitra {
namespace {

// One text in all languages, next to the key it belongs to. tr() does not look at the key: it goes
// straight to the row by its position. The key is there so that rows_follow_keys can compare it
// with that position, and so that someone editing the table can see which text is which.
struct Row {
    // Has to equal the row's index in kRows. If the table has too few rows, the missing ones at
    // the end are zero-initialised, so their key has the value 0 although they stand further down.
    // rows_follow_keys sees that mismatch, which is how a forgotten row stops the build.
    TextKey key;
    // Views of string literals, so they stay valid for the whole run and a NUL follows each text.
    // The top bar relies on that NUL when it passes tr(...).data() to ImGui as a C string; a view
    // of part of a longer text would break it. A row needs a text for each language: a shorter
    // list still compiles, but leaves views without any characters behind them.
    std::array<std::string_view, kLangCount> texts;  // in the order of Lang
};

// A new text needs a key in TextKey and a row at the same position here. The columns are English,
// Spanish, French, Portuguese and German. Words in braces are placeholders that tr() returns
// untouched, so a translation must keep their exact spelling, though it may move or repeat them.
// ShortcutList is one text with a line for each shortcut and two spaces between the keys and their
// meaning; translations keep that form because the shortcuts window splits it into rows.
// Neighbouring literals join without a space, so a sentence broken over two lines needs the space
// inside one of them.
constexpr std::array<Row, kTextKeyCount> kRows{{
    {TextKey::GettingReady,
     {"Getting Zemlitra ready…", "Getting Zemlitra ready…", "Getting Zemlitra ready…",
      "Getting Zemlitra ready…", "Getting Zemlitra ready…"}},
    {TextKey::Tagline,
     {"Free QR codes that never expire", "Free QR codes that never expire",
      "Free QR codes that never expire", "Free QR codes that never expire",
      "Free QR codes that never expire"}},
    {TextKey::TabMake, {"Make", "Crear", "Créer", "Criar", "Erstellen"}},
    {TextKey::TabPrint, {"Print", "Imprimir", "Imprimer", "Imprimir", "Drucken"}},
    {TextKey::TabMyCodes, {"My codes", "Mis códigos", "Mes codes", "Meus códigos", "Meine Codes"}},
    {TextKey::Settings, {"Settings", "Ajustes", "Réglages", "Ajustes", "Einstellungen"}},
    {TextKey::KindLink, {"Link", "Enlace", "Lien", "Link", "Link"}},
    {TextKey::KindReview, {"Review", "Reseña", "Avis", "Avaliação", "Bewertung"}},
    {TextKey::KindWifi, {"Wi-Fi", "Wi-Fi", "Wi-Fi", "Wi-Fi", "WLAN"}},
    {TextKey::KindContact, {"Contact", "Contacto", "Contact", "Contato", "Kontakt"}},
    {TextKey::KindEmail, {"Email", "Correo", "E-mail", "E-mail", "E-Mail"}},
    {TextKey::KindPhone, {"Phone", "Teléfono", "Téléphone", "Telefone", "Telefon"}},
    {TextKey::KindSms, {"Text message", "SMS", "SMS", "SMS", "SMS"}},
    {TextKey::KindText, {"Plain text", "Texto", "Texte", "Texto", "Text"}},
    {TextKey::WebAddress,
     {"Web address", "Web address", "Web address", "Web address", "Web address"}},
    {TextKey::ReviewLink,
     {"Your review link (Google, Yelp…)", "Your review link (Google, Yelp…)",
      "Your review link (Google, Yelp…)", "Your review link (Google, Yelp…)",
      "Your review link (Google, Yelp…)"}},
    {TextKey::NetworkName,
     {"Network name", "Network name", "Network name", "Network name", "Network name"}},
    {TextKey::Password, {"Password", "Password", "Password", "Password", "Password"}},
    {TextKey::Security, {"Security", "Security", "Security", "Security", "Security"}},
    {TextKey::SecurityNone,
     {"None (open)", "None (open)", "None (open)", "None (open)", "None (open)"}},
    {TextKey::HiddenNetwork,
     {"Hidden network", "Hidden network", "Hidden network", "Hidden network", "Hidden network"}},
    {TextKey::Name, {"Name", "Name", "Name", "Name", "Name"}},
    {TextKey::Business, {"Business", "Business", "Business", "Business", "Business"}},
    {TextKey::JobTitle, {"Job title", "Job title", "Job title", "Job title", "Job title"}},
    {TextKey::Phone, {"Phone", "Phone", "Phone", "Phone", "Phone"}},
    {TextKey::Email, {"Email", "Email", "Email", "Email", "Email"}},
    {TextKey::Website, {"Website", "Website", "Website", "Website", "Website"}},
    {TextKey::Address, {"Address", "Address", "Address", "Address", "Address"}},
    {TextKey::Note, {"Note", "Note", "Note", "Note", "Note"}},
    {TextKey::SendTo, {"Send to", "Send to", "Send to", "Send to", "Send to"}},
    {TextKey::Subject, {"Subject", "Subject", "Subject", "Subject", "Subject"}},
    {TextKey::Message, {"Message", "Message", "Message", "Message", "Message"}},
    {TextKey::Text, {"Text", "Text", "Text", "Text", "Text"}},
    {TextKey::Style, {"Style", "Style", "Style", "Style", "Style"}},
    {TextKey::CodeColor, {"Code color", "Code color", "Code color", "Code color", "Code color"}},
    {TextKey::Background, {"Background", "Background", "Background", "Background", "Background"}},
    {TextKey::Transparent,
     {"Transparent", "Transparent", "Transparent", "Transparent", "Transparent"}},
    {TextKey::Dots, {"Dots", "Dots", "Dots", "Dots", "Dots"}},
    {TextKey::DotsSquare, {"Square", "Square", "Square", "Square", "Square"}},
    {TextKey::DotsRounded, {"Rounded", "Rounded", "Rounded", "Rounded", "Rounded"}},
    {TextKey::DotsCircles, {"Circles", "Circles", "Circles", "Circles", "Circles"}},
    {TextKey::RoundedCorners,
     {"Rounded corner squares", "Rounded corner squares", "Rounded corner squares",
      "Rounded corner squares", "Rounded corner squares"}},
    {TextKey::Margin, {"Margin", "Margin", "Margin", "Margin", "Margin"}},
    {TextKey::LogoInMiddle,
     {"Logo in the middle", "Logo in the middle", "Logo in the middle", "Logo in the middle",
      "Logo in the middle"}},
    {TextKey::AddLogo, {"Add logo…", "Add logo…", "Add logo…", "Add logo…", "Add logo…"}},
    {TextKey::Remove, {"Remove", "Remove", "Remove", "Remove", "Remove"}},
    {TextKey::ScansPerfectly,
     {"Scans perfectly", "Scans perfectly", "Scans perfectly", "Scans perfectly",
      "Scans perfectly"}},
    {TextKey::MayNotScan,
     {"This design may not scan. Try darker dots, more contrast, or no logo.",
      "This design may not scan. Try darker dots, more contrast, or no logo.",
      "This design may not scan. Try darker dots, more contrast, or no logo.",
      "This design may not scan. Try darker dots, more contrast, or no logo.",
      "This design may not scan. Try darker dots, more contrast, or no logo."}},
    {TextKey::LightOnDark,
     {"Light code on dark background: some phones can't read this.",
      "Light code on dark background: some phones can't read this.",
      "Light code on dark background: some phones can't read this.",
      "Light code on dark background: some phones can't read this.",
      "Light code on dark background: some phones can't read this."}},
    {TextKey::LowContrast,
     {"Low contrast. Make the code darker or the background lighter.",
      "Low contrast. Make the code darker or the background lighter.",
      "Low contrast. Make the code darker or the background lighter.",
      "Low contrast. Make the code darker or the background lighter.",
      "Low contrast. Make the code darker or the background lighter."}},
    {TextKey::SmallMargin,
     {"Small margin. Leave white space around printed codes.",
      "Small margin. Leave white space around printed codes.",
      "Small margin. Leave white space around printed codes.",
      "Small margin. Leave white space around printed codes.",
      "Small margin. Leave white space around printed codes."}},
    {TextKey::SavePng, {"Save PNG", "Save PNG", "Save PNG", "Save PNG", "Save PNG"}},
    {TextKey::SaveSvg, {"Save SVG", "Save SVG", "Save SVG", "Save SVG", "Save SVG"}},
    {TextKey::CopyImage, {"Copy image", "Copy image", "Copy image", "Copy image", "Copy image"}},
    {TextKey::SaveToMyCodes,
     {"Save to My codes", "Save to My codes", "Save to My codes", "Save to My codes",
      "Save to My codes"}},
    {TextKey::PrintIt, {"Print it…", "Print it…", "Print it…", "Print it…", "Print it…"}},
    {TextKey::Saved, {"Saved", "Saved", "Saved", "Saved", "Saved"}},
    {TextKey::Copied,
     {"Copied — paste it anywhere", "Copied — paste it anywhere", "Copied — paste it anywhere",
      "Copied — paste it anywhere", "Copied — paste it anywhere"}},
    {TextKey::FillInDetails,
     {"Fill in the details on the left to make your code.",
      "Fill in the details on the left to make your code.",
      "Fill in the details on the left to make your code.",
      "Fill in the details on the left to make your code.",
      "Fill in the details on the left to make your code."}},
    {TextKey::PleaseFillIn,
     {"Please fill this in.", "Please fill this in.", "Please fill this in.",
      "Please fill this in.", "Please fill this in."}},
    {TextKey::BadUrl,
     {"That doesn't look like a web address (example: www.yourshop.com).",
      "That doesn't look like a web address (example: www.yourshop.com).",
      "That doesn't look like a web address (example: www.yourshop.com).",
      "That doesn't look like a web address (example: www.yourshop.com).",
      "That doesn't look like a web address (example: www.yourshop.com)."}},
    {TextKey::BadEmail,
     {"Please check the email address.", "Please check the email address.",
      "Please check the email address.", "Please check the email address.",
      "Please check the email address."}},
    {TextKey::BadPhone,
     {"Please check the phone number.", "Please check the phone number.",
      "Please check the phone number.", "Please check the phone number.",
      "Please check the phone number."}},
    {TextKey::WifiPasswordTooShort,
     {"Wi-Fi passwords are at least 8 characters.", "Wi-Fi passwords are at least 8 characters.",
      "Wi-Fi passwords are at least 8 characters.", "Wi-Fi passwords are at least 8 characters.",
      "Wi-Fi passwords are at least 8 characters."}},
    {TextKey::WepKeyLength,
     {"WEP keys are 5, 10, 13 or 26 characters.", "WEP keys are 5, 10, 13 or 26 characters.",
      "WEP keys are 5, 10, 13 or 26 characters.", "WEP keys are 5, 10, 13 or 26 characters.",
      "WEP keys are 5, 10, 13 or 26 characters."}},
    {TextKey::TooLong,
     {"That's too much for one QR code. Try a shorter text or a link.",
      "That's too much for one QR code. Try a shorter text or a link.",
      "That's too much for one QR code. Try a shorter text or a link.",
      "That's too much for one QR code. Try a shorter text or a link.",
      "That's too much for one QR code. Try a shorter text or a link."}},
    {TextKey::BadPicture,
     {"That picture couldn't be opened. Try a PNG or JPG.",
      "That picture couldn't be opened. Try a PNG or JPG.",
      "That picture couldn't be opened. Try a PNG or JPG.",
      "That picture couldn't be opened. Try a PNG or JPG.",
      "That picture couldn't be opened. Try a PNG or JPG."}},
    {TextKey::CouldNotSave,
     {"Couldn't save the file. Try another folder.", "Couldn't save the file. Try another folder.",
      "Couldn't save the file. Try another folder.", "Couldn't save the file. Try another folder.",
      "Couldn't save the file. Try another folder."}},
    {TextKey::Layout, {"Layout", "Layout", "Layout", "Layout", "Layout"}},
    {TextKey::Sign, {"Sign", "Sign", "Sign", "Sign", "Sign"}},
    {TextKey::TableTent, {"Table tent", "Table tent", "Table tent", "Table tent", "Table tent"}},
    {TextKey::BusinessCards,
     {"Business cards (10)", "Business cards (10)", "Business cards (10)", "Business cards (10)",
      "Business cards (10)"}},
    {TextKey::Stickers,
     {"Stickers (20)", "Stickers (20)", "Stickers (20)", "Stickers (20)", "Stickers (20)"}},
    {TextKey::Paper, {"Paper", "Paper", "Paper", "Paper", "Paper"}},
    {TextKey::Headline, {"Headline", "Headline", "Headline", "Headline", "Headline"}},
    {TextKey::Details,
     {"Details (one per line)", "Details (one per line)", "Details (one per line)",
      "Details (one per line)", "Details (one per line)"}},
    {TextKey::Footer, {"Footer", "Footer", "Footer", "Footer", "Footer"}},
    {TextKey::HeadlineColor,
     {"Headline color", "Headline color", "Headline color", "Headline color", "Headline color"}},
    {TextKey::CutFoldLines,
     {"Cut / fold lines", "Cut / fold lines", "Cut / fold lines", "Cut / fold lines",
      "Cut / fold lines"}},
    {TextKey::SavePdf,
     {"Save PDF (print it from there)", "Save PDF (print it from there)",
      "Save PDF (print it from there)", "Save PDF (print it from there)",
      "Save PDF (print it from there)"}},
    {TextKey::PrintTip,
     {"Tip: print at 100% / \"Actual size\" so codes and cards come out the right size.",
      "Tip: print at 100% / \"Actual size\" so codes and cards come out the right size.",
      "Tip: print at 100% / \"Actual size\" so codes and cards come out the right size.",
      "Tip: print at 100% / \"Actual size\" so codes and cards come out the right size.",
      "Tip: print at 100% / \"Actual size\" so codes and cards come out the right size."}},
    {TextKey::ScanMe, {"Scan me", "Escanéame", "Scannez-moi", "Escaneie", "Scan mich"}},
    {TextKey::LeaveReview,
     {"Loved your visit? Leave us a review!", "¿Te gustó? ¡Déjanos una reseña!",
      "Vous avez aimé ? Laissez-nous un avis !", "Gostou? Deixe sua avaliação!",
      "Gefallen? Hinterlassen Sie eine Bewertung!"}},
    {TextKey::FreeWifi,
     {"Free Wi-Fi! Scan to join", "¡Wi-Fi gratis! Escanea para conectarte",
      "Wi-Fi gratuit ! Scannez pour vous connecter", "Wi-Fi grátis! Escaneie para conectar",
      "Gratis-WLAN! Scannen zum Verbinden"}},
    {TextKey::SaveOurContact,
     {"Save our contact", "Guarda nuestro contacto", "Enregistrez notre contact",
      "Salve nosso contato", "Kontakt speichern"}},
    {TextKey::EmailUs,
     {"Email us", "Escríbenos", "Écrivez-nous", "Mande um e-mail", "Schreiben Sie uns"}},
    {TextKey::CallUs, {"Call us", "Llámanos", "Appelez-nous", "Ligue para nós", "Rufen Sie an"}},
    {TextKey::TextUs,
     {"Text us", "Envíanos un SMS", "Envoyez-nous un SMS", "Mande um SMS",
      "Schreiben Sie eine SMS"}},
    {TextKey::Network, {"Network", "Network", "Network", "Network", "Network"}},
    {TextKey::NoSavedCodes,
     {"No saved codes yet. Make one and press \"Save to My codes\".",
      "No saved codes yet. Make one and press \"Save to My codes\".",
      "No saved codes yet. Make one and press \"Save to My codes\".",
      "No saved codes yet. Make one and press \"Save to My codes\".",
      "No saved codes yet. Make one and press \"Save to My codes\"."}},
    {TextKey::Open, {"Open", "Open", "Open", "Open", "Open"}},
    {TextKey::Delete, {"Delete", "Delete", "Delete", "Delete", "Delete"}},
    {TextKey::DeleteCodeQuestion,
     {"Delete this code? This can't be undone.", "Delete this code? This can't be undone.",
      "Delete this code? This can't be undone.", "Delete this code? This can't be undone.",
      "Delete this code? This can't be undone."}},
    {TextKey::Cancel, {"Cancel", "Cancel", "Cancel", "Cancel", "Cancel"}},
    {TextKey::CodeNameHint,
     {"Name (only you see it)", "Name (only you see it)", "Name (only you see it)",
      "Name (only you see it)", "Name (only you see it)"}},
    {TextKey::Language, {"Language", "Language", "Language", "Language", "Language"}},
    {TextKey::SendFeedback,
     {"Send feedback", "Send feedback", "Send feedback", "Send feedback", "Send feedback"}},
    {TextKey::FeedbackLike, {"I like it", "I like it", "I like it", "I like it", "I like it"}},
    {TextKey::FeedbackWrong,
     {"Something's wrong", "Something's wrong", "Something's wrong", "Something's wrong",
      "Something's wrong"}},
    {TextKey::FeedbackNote,
     {"Opens your email app. Nothing is sent without you.",
      "Opens your email app. Nothing is sent without you.",
      "Opens your email app. Nothing is sent without you.",
      "Opens your email app. Nothing is sent without you.",
      "Opens your email app. Nothing is sent without you."}},
    {TextKey::About, {"About", "About", "About", "About", "About"}},
    {TextKey::AboutDescription,
     {"Zemlitra makes static QR codes: the information is stored in the picture itself, so your "
      "codes never expire, never stop working, and nobody can charge you to keep them on. No "
      "account, no tracking, no internet needed.",
      "Zemlitra makes static QR codes: the information is stored in the picture itself, so your "
      "codes never expire, never stop working, and nobody can charge you to keep them on. No "
      "account, no tracking, no internet needed.",
      "Zemlitra makes static QR codes: the information is stored in the picture itself, so your "
      "codes never expire, never stop working, and nobody can charge you to keep them on. No "
      "account, no tracking, no internet needed.",
      "Zemlitra makes static QR codes: the information is stored in the picture itself, so your "
      "codes never expire, never stop working, and nobody can charge you to keep them on. No "
      "account, no tracking, no internet needed.",
      "Zemlitra makes static QR codes: the information is stored in the picture itself, so your "
      "codes never expire, never stop working, and nobody can charge you to keep them on. No "
      "account, no tracking, no internet needed."}},
    {TextKey::Version, {"Version", "Versión", "Version", "Versão", "Version"}},
    {TextKey::Promises,
     {"Static codes · never expire · no account · no tracking · works offline",
      "Static codes · never expire · no account · no tracking · works offline",
      "Static codes · never expire · no account · no tracking · works offline",
      "Static codes · never expire · no account · no tracking · works offline",
      "Static codes · never expire · no account · no tracking · works offline"}},
    {TextKey::Licenses,
     {"Open-source licenses", "Open-source licenses", "Open-source licenses",
      "Open-source licenses", "Open-source licenses"}},
    {TextKey::KindEvent, {"Event", "Evento", "Événement", "Evento", "Termin"}},
    {TextKey::KindLocation, {"Map location", "Ubicación", "Lieu", "Localização", "Ort"}},
    {TextKey::KindPayment,
     {"Payment link", "Enlace de pago", "Lien de paiement", "Link de pagamento", "Zahlungslink"}},
    {TextKey::EventName, {"Event name", "Event name", "Event name", "Event name", "Event name"}},
    {TextKey::StartDate,
     {"Start date (YYYY-MM-DD)", "Start date (YYYY-MM-DD)", "Start date (YYYY-MM-DD)",
      "Start date (YYYY-MM-DD)", "Start date (YYYY-MM-DD)"}},
    {TextKey::StartTime,
     {"Start time (empty = all day)", "Start time (empty = all day)",
      "Start time (empty = all day)", "Start time (empty = all day)",
      "Start time (empty = all day)"}},
    {TextKey::EndDate,
     {"End date (optional)", "End date (optional)", "End date (optional)", "End date (optional)",
      "End date (optional)"}},
    {TextKey::EndTime,
     {"End time (optional)", "End time (optional)", "End time (optional)", "End time (optional)",
      "End time (optional)"}},
    {TextKey::Place, {"Place", "Place", "Place", "Place", "Place"}},
    {TextKey::Latitude, {"Latitude", "Latitude", "Latitude", "Latitude", "Latitude"}},
    {TextKey::Longitude, {"Longitude", "Longitude", "Longitude", "Longitude", "Longitude"}},
    {TextKey::OrUseCoordinates,
     {"…or use latitude and longitude instead", "…or use latitude and longitude instead",
      "…or use latitude and longitude instead", "…or use latitude and longitude instead",
      "…or use latitude and longitude instead"}},
    {TextKey::PaymentApp, {"App", "App", "App", "App", "App"}},
    {TextKey::PaymentHandle,
     {"Your username or $cashtag", "Your username or $cashtag", "Your username or $cashtag",
      "Your username or $cashtag", "Your username or $cashtag"}},
    {TextKey::Amount,
     {"Amount (optional)", "Amount (optional)", "Amount (optional)", "Amount (optional)",
      "Amount (optional)"}},
    {TextKey::PaymentNote,
     {"Opens your public payment page. Zemlitra never touches money. Not affiliated with PayPal, "
      "Venmo or Cash App.",
      "Opens your public payment page. Zemlitra never touches money. Not affiliated with PayPal, "
      "Venmo or Cash App.",
      "Opens your public payment page. Zemlitra never touches money. Not affiliated with PayPal, "
      "Venmo or Cash App.",
      "Opens your public payment page. Zemlitra never touches money. Not affiliated with PayPal, "
      "Venmo or Cash App.",
      "Opens your public payment page. Zemlitra never touches money. Not affiliated with PayPal, "
      "Venmo or Cash App."}},
    {TextKey::BadDate,
     {"Please write the date like 2026-12-20.", "Please write the date like 2026-12-20.",
      "Please write the date like 2026-12-20.", "Please write the date like 2026-12-20.",
      "Please write the date like 2026-12-20."}},
    {TextKey::BadTime,
     {"Please write the time like 19:30 or 7:30 pm.",
      "Please write the time like 19:30 or 7:30 pm.",
      "Please write the time like 19:30 or 7:30 pm.",
      "Please write the time like 19:30 or 7:30 pm.",
      "Please write the time like 19:30 or 7:30 pm."}},
    {TextKey::EndBeforeStart,
     {"The end is before the start.", "The end is before the start.",
      "The end is before the start.", "The end is before the start.",
      "The end is before the start."}},
    {TextKey::BadLocation,
     {"Latitude is -90 to 90 and longitude -180 to 180.",
      "Latitude is -90 to 90 and longitude -180 to 180.",
      "Latitude is -90 to 90 and longitude -180 to 180.",
      "Latitude is -90 to 90 and longitude -180 to 180.",
      "Latitude is -90 to 90 and longitude -180 to 180."}},
    {TextKey::BadHandle,
     {"Usernames use only letters, numbers, - and _.",
      "Usernames use only letters, numbers, - and _.",
      "Usernames use only letters, numbers, - and _.",
      "Usernames use only letters, numbers, - and _.",
      "Usernames use only letters, numbers, - and _."}},
    {TextKey::BadAmount,
     {"Please write the amount like 12.50.", "Please write the amount like 12.50.",
      "Please write the amount like 12.50.", "Please write the amount like 12.50.",
      "Please write the amount like 12.50."}},
    {TextKey::AddToCalendar,
     {"Add it to your calendar", "Agrégalo a tu calendario", "Ajoutez-le à votre agenda",
      "Adicione à sua agenda", "In den Kalender eintragen"}},
    {TextKey::FindUsOnMap,
     {"Find us on the map", "Encuéntranos en el mapa", "Trouvez-nous sur la carte",
      "Encontre-nos no mapa", "Finden Sie uns auf der Karte"}},
    {TextKey::ScanToPay,
     {"Scan to pay", "Escanea para pagar", "Scannez pour payer", "Escaneie para pagar",
      "Scannen zum Bezahlen"}},
    {TextKey::ScanForMenu,
     {"Scan for our menu", "Escanea para ver el menú", "Scannez pour voir le menu",
      "Escaneie para ver o cardápio", "Scannen für die Speisekarte"}},
    {TextKey::FollowUs, {"Follow us", "Síguenos", "Suivez-nous", "Siga-nos", "Folgen Sie uns"}},
    {TextKey::TabScan, {"Scan", "Escanear", "Scanner", "Escanear", "Scannen"}},
    {TextKey::TabBatch, {"Batch", "Lote", "Lot", "Lote", "Stapel"}},
    {TextKey::ScanIntro,
     {"Check any QR code before you trust it: open a picture or screenshot of it, paste one, or "
      "drop it on this window. Nothing leaves your computer.",
      "Check any QR code before you trust it: open a picture or screenshot of it, paste one, or "
      "drop it on this window. Nothing leaves your computer.",
      "Check any QR code before you trust it: open a picture or screenshot of it, paste one, or "
      "drop it on this window. Nothing leaves your computer.",
      "Check any QR code before you trust it: open a picture or screenshot of it, paste one, or "
      "drop it on this window. Nothing leaves your computer.",
      "Check any QR code before you trust it: open a picture or screenshot of it, paste one, or "
      "drop it on this window. Nothing leaves your computer."}},
    {TextKey::OpenPicture,
     {"Open picture…", "Open picture…", "Open picture…", "Open picture…", "Open picture…"}},
    {TextKey::PastePicture,
     {"Paste picture", "Paste picture", "Paste picture", "Paste picture", "Paste picture"}},
    {TextKey::NoCodeFound,
     {"No QR code found in that picture. Try a sharper, closer picture.",
      "No QR code found in that picture. Try a sharper, closer picture.",
      "No QR code found in that picture. Try a sharper, closer picture.",
      "No QR code found in that picture. Try a sharper, closer picture.",
      "No QR code found in that picture. Try a sharper, closer picture."}},
    {TextKey::InsideThisCode,
     {"Inside this code", "Inside this code", "Inside this code", "Inside this code",
      "Inside this code"}},
    {TextKey::MakeStaticCopy,
     {"Make a never-expiring copy", "Make a never-expiring copy", "Make a never-expiring copy",
      "Make a never-expiring copy", "Make a never-expiring copy"}},
    {TextKey::CopyText, {"Copy text", "Copy text", "Copy text", "Copy text", "Copy text"}},
    {TextKey::NoWarningSigns,
     {"No warning signs found. Still, only open links you trust.",
      "No warning signs found. Still, only open links you trust.",
      "No warning signs found. Still, only open links you trust.",
      "No warning signs found. Still, only open links you trust.",
      "No warning signs found. Still, only open links you trust."}},
    {TextKey::WarnPlainHttp,
     {"Not secure (http, not https).", "Not secure (http, not https).",
      "Not secure (http, not https).", "Not secure (http, not https).",
      "Not secure (http, not https)."}},
    {TextKey::WarnNumericHost,
     {"Goes to a bare number address instead of a website name.",
      "Goes to a bare number address instead of a website name.",
      "Goes to a bare number address instead of a website name.",
      "Goes to a bare number address instead of a website name.",
      "Goes to a bare number address instead of a website name."}},
    {TextKey::WarnLookAlikeLetters,
     {"Uses look-alike letters that can imitate a real site.",
      "Uses look-alike letters that can imitate a real site.",
      "Uses look-alike letters that can imitate a real site.",
      "Uses look-alike letters that can imitate a real site.",
      "Uses look-alike letters that can imitate a real site."}},
    {TextKey::WarnShortLink,
     {"A short link: you can't see where it really goes.",
      "A short link: you can't see where it really goes.",
      "A short link: you can't see where it really goes.",
      "A short link: you can't see where it really goes.",
      "A short link: you can't see where it really goes."}},
    {TextKey::WarnDynamicService,
     {"Made with a \"dynamic\" QR service: it can stop working if their plan ends.",
      "Made with a \"dynamic\" QR service: it can stop working if their plan ends.",
      "Made with a \"dynamic\" QR service: it can stop working if their plan ends.",
      "Made with a \"dynamic\" QR service: it can stop working if their plan ends.",
      "Made with a \"dynamic\" QR service: it can stop working if their plan ends."}},
    {TextKey::WarnDynamicReplace,
     {"To replace it: open the link once in your browser, copy the address it lands on, and make a "
      "static code with that.",
      "To replace it: open the link once in your browser, copy the address it lands on, and make a "
      "static code with that.",
      "To replace it: open the link once in your browser, copy the address it lands on, and make a "
      "static code with that.",
      "To replace it: open the link once in your browser, copy the address it lands on, and make a "
      "static code with that.",
      "To replace it: open the link once in your browser, copy the address it lands on, and make a "
      "static code with that."}},
    {TextKey::WarnHiddenUserinfo,
     {"Has a hidden \"@\" trick: the real site is the part after the @.",
      "Has a hidden \"@\" trick: the real site is the part after the @.",
      "Has a hidden \"@\" trick: the real site is the part after the @.",
      "Has a hidden \"@\" trick: the real site is the part after the @.",
      "Has a hidden \"@\" trick: the real site is the part after the @."}},
    {TextKey::WarnBrandLookAlike,
     {"Mentions \"{brand}\" but isn't {brand}'s real website.",
      "Menciona \"{brand}\" pero no es el sitio real de {brand}.",
      "Mentionne « {brand} » mais n'est pas le vrai site de {brand}.",
      "Menciona \"{brand}\" mas não é o site real de {brand}.",
      "Nennt „{brand}“, ist aber nicht die echte Seite von {brand}."}},
    {TextKey::WarnDownload,
     {"Downloads a program or archive instead of opening a page.",
      "Downloads a program or archive instead of opening a page.",
      "Downloads a program or archive instead of opening a page.",
      "Downloads a program or archive instead of opening a page.",
      "Downloads a program or archive instead of opening a page."}},
    {TextKey::WarnNotWebLink,
     {"Not a normal web link. Don't open it.", "Not a normal web link. Don't open it.",
      "Not a normal web link. Don't open it.", "Not a normal web link. Don't open it.",
      "Not a normal web link. Don't open it."}},
    {TextKey::HeadsUp, {"Heads up", "Heads up", "Heads up", "Heads up", "Heads up"}},
    {TextKey::BatchIntro,
     {"Make many codes at once. Paste a list or cells from Excel or Google Sheets, or open a CSV "
      "file. One code per row. Optional columns: name, url, text, phone, email, ssid, password.",
      "Make many codes at once. Paste a list or cells from Excel or Google Sheets, or open a CSV "
      "file. One code per row. Optional columns: name, url, text, phone, email, ssid, password.",
      "Make many codes at once. Paste a list or cells from Excel or Google Sheets, or open a CSV "
      "file. One code per row. Optional columns: name, url, text, phone, email, ssid, password.",
      "Make many codes at once. Paste a list or cells from Excel or Google Sheets, or open a CSV "
      "file. One code per row. Optional columns: name, url, text, phone, email, ssid, password.",
      "Make many codes at once. Paste a list or cells from Excel or Google Sheets, or open a CSV "
      "file. One code per row. Optional columns: name, url, text, phone, email, ssid, password."}},
    {TextKey::OpenCsv, {"Open CSV…", "Open CSV…", "Open CSV…", "Open CSV…", "Open CSV…"}},
    {TextKey::CodesReady,
     {"Codes ready: {n}", "Códigos listos: {n}", "Codes prêts : {n}", "Códigos prontos: {n}",
      "Fertige Codes: {n}"}},
    {TextKey::RowsToFix,
     {"Rows that need a fix (skipped): {n}", "Filas por corregir (se omiten): {n}",
      "Lignes à corriger (ignorées) : {n}", "Linhas para corrigir (puladas): {n}",
      "Zu korrigierende Zeilen (übersprungen): {n}"}},
    {TextKey::Line, {"Line", "Line", "Line", "Line", "Line"}},
    {TextKey::BatchUsesMakeStyle,
     {"Codes use the style and logo from the Make tab.",
      "Codes use the style and logo from the Make tab.",
      "Codes use the style and logo from the Make tab.",
      "Codes use the style and logo from the Make tab.",
      "Codes use the style and logo from the Make tab."}},
    {TextKey::SaveZip,
     {"Save all (ZIP of PNG + SVG)", "Save all (ZIP of PNG + SVG)", "Save all (ZIP of PNG + SVG)",
      "Save all (ZIP of PNG + SVG)", "Save all (ZIP of PNG + SVG)"}},
    {TextKey::PrintSheetsPdf,
     {"Print sheets (PDF)", "Print sheets (PDF)", "Print sheets (PDF)", "Print sheets (PDF)",
      "Print sheets (PDF)"}},
    {TextKey::PrintRowNames,
     {"Print each row's name with its code", "Print each row's name with its code",
      "Print each row's name with its code", "Print each row's name with its code",
      "Print each row's name with its code"}},
    {TextKey::Working, {"Working…", "Working…", "Working…", "Working…", "Working…"}},
    {TextKey::BrandKit, {"Brand kit", "Brand kit", "Brand kit", "Brand kit", "Brand kit"}},
    {TextKey::SaveAsKit,
     {"Save as kit", "Save as kit", "Save as kit", "Save as kit", "Save as kit"}},
    {TextKey::KitName, {"Kit name", "Kit name", "Kit name", "Kit name", "Kit name"}},
    {TextKey::KitHint,
     {"Save your colors and logo once, then use them in one click.",
      "Save your colors and logo once, then use them in one click.",
      "Save your colors and logo once, then use them in one click.",
      "Save your colors and logo once, then use them in one click.",
      "Save your colors and logo once, then use them in one click."}},
    {TextKey::Flyers, {"Flyers (2)", "Flyers (2)", "Flyers (2)", "Flyers (2)", "Flyers (2)"}},
    {TextKey::MiniSigns,
     {"Mini signs (4): menus, doors, counters", "Mini signs (4): menus, doors, counters",
      "Mini signs (4): menus, doors, counters", "Mini signs (4): menus, doors, counters",
      "Mini signs (4): menus, doors, counters"}},
    {TextKey::QuickWording,
     {"Quick wording", "Quick wording", "Quick wording", "Quick wording", "Quick wording"}},
    {TextKey::ChipMenu, {"Menu", "Menú", "Menu", "Cardápio", "Speisekarte"}},
    {TextKey::ChipFollowUs, {"Follow us", "Síguenos", "Suivez-nous", "Siga-nos", "Folgen"}},
    {TextKey::SaveEps, {"Save EPS", "Save EPS", "Save EPS", "Save EPS", "Save EPS"}},
    {TextKey::Look, {"Look", "Apariencia", "Apparence", "Aparência", "Aussehen"}},
    {TextKey::LookSystem,
     {"Same as the system", "Igual que el sistema", "Comme le système", "Igual ao sistema",
      "Wie das System"}},
    {TextKey::LookLight, {"Light", "Claro", "Clair", "Claro", "Hell"}},
    {TextKey::LookDark, {"Dark", "Oscuro", "Sombre", "Escuro", "Dunkel"}},
    {TextKey::KeyboardShortcuts,
     {"Keyboard shortcuts", "Keyboard shortcuts", "Keyboard shortcuts", "Keyboard shortcuts",
      "Keyboard shortcuts"}},
    {TextKey::ShortcutList,
     {"Ctrl+1…5  switch tabs\nCtrl+S  save PNG\nCtrl+Shift+C  copy image\nCtrl+D  save to My "
      "codes\nCtrl+P  print\nCtrl+O  open (logo, CSV or picture to scan)\nF1  this list",
      "Ctrl+1…5  cambiar de pestaña\nCtrl+S  guardar PNG\nCtrl+Mayús+C  copiar imagen\nCtrl+D  "
      "guardar en Mis códigos\nCtrl+P  imprimir\nCtrl+O  abrir (logo, CSV o imagen a escanear)\nF1 "
      " esta lista",
      "Ctrl+1…5  changer d'onglet\nCtrl+S  enregistrer le PNG\nCtrl+Maj+C  copier l'image\nCtrl+D  "
      "ajouter à Mes codes\nCtrl+P  imprimer\nCtrl+O  ouvrir (logo, CSV ou image à scanner)\nF1  "
      "cette liste",
      "Ctrl+1…5  trocar de aba\nCtrl+S  salvar PNG\nCtrl+Shift+C  copiar imagem\nCtrl+D  salvar em "
      "Meus códigos\nCtrl+P  imprimir\nCtrl+O  abrir (logo, CSV ou imagem para escanear)\nF1  esta "
      "lista",
      "Strg+1…5  Tab wechseln\nStrg+S  PNG speichern\nStrg+Umschalt+C  Bild kopieren\nStrg+D  in "
      "Meine Codes speichern\nStrg+P  drucken\nStrg+O  öffnen (Logo, CSV oder Bild zum "
      "Scannen)\nF1  diese Liste"}},
    {TextKey::DropHint,
     {"Drop it here: a picture becomes your logo, a CSV becomes a batch, a QR picture is scanned.",
      "Drop it here: a picture becomes your logo, a CSV becomes a batch, a QR picture is scanned.",
      "Drop it here: a picture becomes your logo, a CSV becomes a batch, a QR picture is scanned.",
      "Drop it here: a picture becomes your logo, a CSV becomes a batch, a QR picture is scanned.",
      "Drop it here: a picture becomes your logo, a CSV becomes a batch, a QR picture is "
      "scanned."}},
    {TextKey::CannotUseFile,
     {"Zemlitra can't use that file. Try a PNG, JPG or CSV.",
      "Zemlitra can't use that file. Try a PNG, JPG or CSV.",
      "Zemlitra can't use that file. Try a PNG, JPG or CSV.",
      "Zemlitra can't use that file. Try a PNG, JPG or CSV.",
      "Zemlitra can't use that file. Try a PNG, JPG or CSV."}},
    {TextKey::LogoAdded, {"Logo added", "Logo added", "Logo added", "Logo added", "Logo added"}},
    {TextKey::FatalError,
     {"Zemlitra hit a problem and needs to close. Nothing you saved was lost. Details are in the "
      "log file:",
      "Zemlitra tuvo un problema y debe cerrarse. No se perdió nada guardado. Detalles en el "
      "registro:",
      "Zemlitra a rencontré un problème et doit se fermer. Rien de ce que vous avez enregistré "
      "n'est perdu. Détails dans le journal :",
      "O Zemlitra teve um problema e precisa fechar. Nada salvo foi perdido. Detalhes no log:",
      "Zemlitra hatte ein Problem und muss schließen. Gespeichertes ist nicht verloren. Details in "
      "der Protokolldatei:"}},
}};

// Compares each row's key with its place in the table. TabMake stands at index 2 and TabPrint at
// 3; if the two rows were swapped, index 2 would hold the key with the value 3 and the result
// would be false. It is constexpr so that the static_assert below can run it during the build, and
// it costs nothing when the program starts.
constexpr bool rows_follow_keys() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].key) != i) {
            return false;
        }
    }
    // Reached only when all keys matched. This also rules out a repeated key, because two rows
    // cannot both stand at the index of the same key. As the table has kTextKeyCount rows, each
    // number below that count has exactly one row.
    return true;
}
// Without this check, two swapped rows would compile and run, and the screens would simply show
// one text in place of another. Having too many rows stops the build as well, because the list is
// then longer than the array. The check covers the keys only: texts in the wrong order of
// languages within a row go unnoticed, so the columns need care when a row is added.
static_assert(rows_follow_keys(), "every row sits at the index of its key");

// Must match the spelling in each translation of WarnBrandLookAlike, braces included, as
// replace_all compares the exact characters. A translation that spelled it differently would show
// the placeholder to the user. The text does not pass through a formatting library here, so the
// braces are ordinary characters and need no doubling.
constexpr std::string_view kBrandPlaceholder = "{brand}";

// Turns the keyword of a brand into the spelling shown to the user. The list is asked first; a
// keyword that is not on it just gets a capital first letter. So "usps" becomes "USPS" from the
// list, while "acme" becomes "Acme" by the general rule. A brand needs an entry only when one
// capital is not enough, because its name has more capitals or contains spaces.
std::string brand_display_name(std::string_view keyword) {
    struct Brand {
        // Compared character by character with the keyword passed in, so an entry has to be in
        // lower case and without spaces, as the existing ones are, to match keywords of that form.
        std::string_view keyword;
        std::string_view name;
    };
    // The number of entries is part of the type, so an added brand needs the 7 raised too; the
    // build stops if there are more entries than that. A number that is too high compiles and
    // leaves blank entries at the end, so it should match the list exactly. Being static and
    // constexpr, the list is not built anew at each call.
    static constexpr std::array<Brand, 7> kBrands{{
        {"irs", "IRS"},
        {"usps", "USPS"},
        {"fedex", "FedEx"},
        {"paypal", "PayPal"},
        {"cashapp", "Cash App"},
        {"wellsfargo", "Wells Fargo"},
        {"bankofamerica", "Bank of America"},
    }};
    // A plain search from the front is enough for a list this short. The keywords are all
    // different, so the order of the entries has no effect on the result, and a new one can go
    // anywhere.
    for (const Brand& brand : kBrands) {
        if (brand.keyword == keyword) {
            return std::string(brand.name);
        }
    }
    // A copy, because the keyword is a read-only view and its first letter may be changed. The
    // caller gets a string of its own in both branches, which stays valid whatever happens to the
    // keyword afterwards.
    std::string name(keyword);
    // An empty keyword has no first letter and is returned as it is. The range test covers the
    // plain letters a to z only, so a digit, a capital or the first byte of a UTF-8 letter stays
    // untouched. Unlike toupper, it does not depend on the locale the C library is set to, nor
    // does it misbehave on bytes above 127.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') {
        // The letters a to z and A to Z lie in the same order, so the distance from 'a' is also
        // the distance from 'A': 'c' is 2 after 'a' and becomes 'C'. The sum is an int, hence the
        // cast back to char.
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    }
    return name;
}

// Builds the result in one pass from left to right. What was put in is not searched again, so a
// `to` that itself contains `from` cannot make it loop. `from` must not be empty: the search moves
// on by its length, and with a length of 0 it would stay in one place for ever. The one caller
// passes kBrandPlaceholder, which has seven characters.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    // At the start of each round, `pos` is the first character of `text` not yet dealt with, and
    // `out` holds the finished result for all that comes before it. The loop has no condition of
    // its own; it ends at the return, in the round where no further match is found.
    for (std::size_t pos = 0;;) {
        const std::size_t found = text.find(from, pos);
        // Copies what lies between the last match and this one. In the last round `found` is npos,
        // so the length is far larger than what remains; substr cuts it down to the end of the
        // text, and the tail is copied by the same line. When the text ends with a match, `pos`
        // equals its size, which substr still accepts and answers with an empty view.
        out.append(text.substr(pos, found - pos));
        // Tested only after the copy above. Leaving the loop before it would lose everything after
        // the last match, and a text without any match would come back empty instead of unchanged.
        if (found == std::string_view::npos) {
            return out;
        }
        out.append(to);
        // Steps over the whole match. In "ab{brand}c" the match is found at 2, the next search
        // starts at 2 + 7 = 9, and the last round copies the "c".
        pos = found + from.size();
    }
}

// Gives the one text that belongs to a kind of warning. Two of these texts are not complete by
// themselves: the one for DynamicService is followed by advice, and the one for BrandLookAlike
// still has its placeholders. url_warning_text deals with both before it gets here, so text for
// the screen should come from there and not straight from this function.
TextKey warning_key(UrlWarning::Kind kind) {
    // The switch names the kinds one by one and has no default, so a compiler that warns about
    // missing enumerators can point here when a kind is added. A default would silence that
    // warning, and the new kind would quietly get the text of another.
    switch (kind) {
        case UrlWarning::Kind::PlainHttp:
            return TextKey::WarnPlainHttp;
        case UrlWarning::Kind::NumericHost:
            return TextKey::WarnNumericHost;
        case UrlWarning::Kind::LookAlikeLetters:
            return TextKey::WarnLookAlikeLetters;
        case UrlWarning::Kind::ShortLink:
            return TextKey::WarnShortLink;
        case UrlWarning::Kind::DynamicService:
            return TextKey::WarnDynamicService;
        case UrlWarning::Kind::HiddenUserinfo:
            return TextKey::WarnHiddenUserinfo;
        case UrlWarning::Kind::BrandLookAlike:
            return TextKey::WarnBrandLookAlike;
        case UrlWarning::Kind::Download:
            return TextKey::WarnDownload;
        case UrlWarning::Kind::NotWebLink:
            return TextKey::WarnNotWebLink;
    }
    // Reached only with a value that is none of the kinds above. The function still has to return
    // a key, and this one leads to the sternest text of the list, which tells the user not to open
    // the link.
    return TextKey::WarnNotWebLink;
}

// A variable's value when it is set and valid UTF-8.
std::optional<std::string_view> unicode_env(const char* name) {
    // The characters belong to the environment and are not copied, so the returned view is good
    // only until the variable is changed. detect_language makes its own lower-case string from it
    // at once and does not keep the view.
    const char* value = std::getenv(name);
    // The null test has to come first. getenv returns null for a variable that is not set, and ||
    // then skips the check of the characters, which would otherwise read through a null pointer.
    if (value == nullptr || !is_valid_utf8(value)) {
        // A variable that is not set and one with broken characters look the same to the caller,
        // so locale_setting moves on to the next variable in both cases.
        return std::nullopt;
    }
    return std::string_view(value);
}

// LANG when usable, even empty; LC_ALL only otherwise.
std::string_view locale_setting() {
    // Tests whether there is a value, not whether the value is of any use for choosing a language.
    // With LANG set to "C" the search ends here and detect_language settles on English, even if
    // LC_ALL names French. With LANG not set, an LC_ALL of "fr_FR.UTF-8" is used and gives French.
    if (const auto lang = unicode_env("LANG")) {
        return *lang;
    }
    return unicode_env("LC_ALL").value_or("");
}

}  // namespace

// Looks a text up without searching, so it is cheap enough to call for each label in each frame.
// Neither index is checked: both arguments must be real enumerators, and a number from elsewhere
// has to be tested before it is cast to Lang or TextKey. The view may be kept as long as the
// program runs, and its data() can serve as a C string. Placeholders come back as they are, for
// the caller to fill in.
std::string_view tr(Lang lang, TextKey key) {
    // The key picks the row, the language the text within it. For German and TabPrint that is row
    // 3 and column 4, both counted from 0, which holds "Drucken". The key stored in the row is not
    // compared again, as the static_assert has already settled that.
    return kRows[static_cast<std::size_t>(key)].texts[static_cast<std::size_t>(lang)];
}

// The full sentence or sentences for one warning, ready to be shown. It returns a string and not a
// view like tr(), because two of the kinds are put together here and exist nowhere in the table in
// their final form.
std::string url_warning_text(Lang lang, const UrlWarning& warning) {
    // Only the kinds that need more than a lookup have a case of their own. The rest share the
    // default, so a new kind with a fixed text has to be added to warning_key alone, while one
    // with a placeholder or a second text needs a case here too.
    switch (warning.kind) {
        case UrlWarning::Kind::DynamicService:
            // The warning and the advice on how to replace such a code are two rows of the table,
            // each translated separately. The space between them is added here, so the texts
            // themselves must not begin or end with one. The views are turned into strings first
            // because + does not join two views.
            return std::string(tr(lang, TextKey::WarnDynamicService)) + " " +
                   std::string(tr(lang, TextKey::WarnDynamicReplace));
        case UrlWarning::Kind::BrandLookAlike:
            // All places are filled in, not just the first, as each translation names the brand
            // twice. With "usps" the English text becomes: Mentions "USPS" but isn't USPS's real
            // website. The name is a temporary string, which lives until the end of this
            // statement; by then replace_all has copied it into its result.
            return replace_all(tr(lang, TextKey::WarnBrandLookAlike), kBrandPlaceholder,
                               brand_display_name(warning.brand));
        default:
            return std::string(tr(lang, warning_key(warning.kind)));
    }
}

// Only the first two letters of the locale count, so the country and the encoding after them make
// no difference: "pt_BR.UTF-8" and "pt_PT" both give Portuguese. A further language needs a branch
// here besides its column in kRows and its name in the Settings menu; without the branch it could
// be chosen by hand but would not be detected.
Lang detect_language() {
    // Put in lower case so that "DE_de" is understood as well as "de_DE". The string has to be
    // kept in a variable, because `code` below is a view into it; a view made straight from the
    // returned temporary would point at freed memory.
    const std::string value = unicode_lower(locale_setting());
    // Cut from a view, since substr on the string itself would return a temporary string and leave
    // `code` dangling. A value shorter than two characters is no problem: substr takes what is
    // there, so "c" stays "c" and matches none of the codes.
    const std::string_view code = std::string_view(value).substr(0, 2);
    // The whole two-letter code is compared, in lower case like the value. "es_MX.UTF-8" has
    // become "es_mx.utf-8" by now, and its first two letters lead here.
    if (code == "es") {
        return Lang::Es;
    }
    if (code == "fr") {
        return Lang::Fr;
    }
    if (code == "pt") {
        return Lang::Pt;
    }
    if (code == "de") {
        return Lang::De;
    }
    // Where everything else ends up: English itself, languages without a column in the table,
    // settings such as "C" or "POSIX", and an environment in which neither variable could be used.
    // The caller thus gets a language that tr() can look up in each case and needs no check for
    // failure.
    return Lang::En;
}

}  // namespace zemlitra
