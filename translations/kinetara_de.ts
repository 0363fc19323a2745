<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Kinetara Version 1.0</source>
        <translation>Kinetara Version 1.0</translation>
    </message>
    <message>
        <source>Slideshow page wizard</source>
        <translation>Assistent für Diashow-Seiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kinetara</source>
        <translation>Über Kinetara</translation>
    </message>
</context>
<context>
    <name>BorderPage</name>
    <message>
        <source>TABLE setting:</source>
        <translation>TABLE-Werte:</translation>
    </message>
    <message>
        <source>background-color:</source>
        <translation>background-color:</translation>
    </message>
    <message>
        <source>border-left:</source>
        <translation>border-left:</translation>
    </message>
    <message>
        <source>border-right:</source>
        <translation>border-right:</translation>
    </message>
    <message>
        <source>border-bottom:</source>
        <translation>border-bottom:</translation>
    </message>
    <message>
        <source>border-top:</source>
        <translation>border-top:</translation>
    </message>
    <message>
        <source>TD setting:</source>
        <translation>TD-Werte:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Schriftfarbe:</translation>
    </message>
    <message>
        <source>Select box background-color:</source>
        <translation>background-color der Auswahlliste:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Select each setting for the border as shown in the right. Each button next to the edit box shows color list box. </source>
        <translation>Stellen Sie den Rahmen wie rechts gezeigt ein. Die Schaltfläche neben jedem Eingabefeld öffnet eine Farbliste. </translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Color: See sample color name.</source>
        <translation>Farbe: siehe Beispielnamen.</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Font color: 
 See Sample color names.</source>
        <translation>Schriftfarbe: 
 Siehe Beispiel-Farbnamen.</translation>
    </message>
    <message>
        <source>&amp;Sample color names...</source>
        <translation>&amp;Beispiel-Farbnamen...</translation>
    </message>
    <message>
        <source>Note: 
 If you place the wrong name for colors, the color will be black.</source>
        <translation>Hinweis: 
 Ein falscher Farbname ergibt Schwarz.</translation>
    </message>
    <message>
        <source>If you are not sure for color name, just click on that button and select the color. Sample color names button also shows the sample of color and name.</source>
        <translation>Kennen Sie einen Farbnamen nicht, klicken Sie auf die Schaltfläche daneben und wählen Sie die Farbe. „Beispiel-Farbnamen“ zeigt jede Farbe mit Namen.</translation>
    </message>
    <message>
        <source>Border setting</source>
        <translation>Rahmeneinstellungen</translation>
    </message>
    <message>
        <source>The page of color names could not be written.</source>
        <translation>Die Seite mit den Farbnamen konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The page of color names was written to %1, but no program could open it.</source>
        <extracomment>%1 the written page</extracomment>
        <translation>Die Seite mit den Farbnamen wurde nach %1 geschrieben, aber kein Programm konnte sie öffnen.</translation>
    </message>
    <message>
        <source>color</source>
        <extracomment>A screen reader says it after the row&apos;s words: &quot;TD setting: border-left: color&quot;.</extracomment>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Choose a named color for %1</source>
        <extracomment>%1 the colour box&apos;s name</extracomment>
        <translation>Benannte Farbe für %1 wählen</translation>
    </message>
    <message>
        <source>size</source>
        <extracomment>A screen reader says it after the row&apos;s words: &quot;TD setting: border-left: size&quot;.</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Please make sure that all text boxes are filled.</source>
        <translation>Bitte füllen Sie alle Textfelder aus.</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select the color you want for the control.</source>
        <translation>Wählen Sie die gewünschte Farbe.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A wizard that turns a list of image addresses into one self-contained HTML slideshow page.</source>
        <translation>Ein Assistent, der aus einer Liste von Bildadressen eine eigenständige HTML-Diashow-Seite macht.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 the program</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 the argument</extracomment>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source> (see %1 --help)</source>
        <extracomment>%1 the program. Follows an error on the same line; keep the leading blank.</extracomment>
        <translation> (siehe %1 --help)</translation>
    </message>
    <message>
        <source>Qt&apos;s options:</source>
        <extracomment>Why no window can be opened, before any is made: each display tried, and why it failed.. In --help-all, above the options that Qt itself takes.</extracomment>
        <translation>Optionen von Qt:</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>cannot open a window: no display found (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>Es kann kein Fenster geöffnet werden: keine Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot open a window on %1: %2</source>
        <extracomment>%1 the display, %2 why</extracomment>
        <translation>Auf %1 kann kein Fenster geöffnet werden: %2</translation>
    </message>
    <message>
        <source>; nor on %1: %2</source>
        <extracomment>%1 the next display tried, %2 why. Follows &quot;cannot open a window on...&quot; on the same line.</extracomment>
        <translation>; auch nicht auf %1: %2</translation>
    </message>
    <message>
        <source>Qt&apos;s &quot;%1&quot; platform plugin is not installed</source>
        <extracomment>%1 Qt&apos;s platform name</extracomment>
        <translation>Das Qt-Plattformmodul „%1“ ist nicht installiert</translation>
    </message>
    <message>
        <source>DISPLAY is unset</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>that is not the name of an X display</source>
        <translation>das ist kein Name einer X-Anzeige</translation>
    </message>
    <message>
        <source>the X server has no such screen</source>
        <translation>der X-Server hat keinen solchen Bildschirm</translation>
    </message>
    <message>
        <source>no X server answers there</source>
        <translation>dort antwortet kein X-Server</translation>
    </message>
    <message>
        <source>the X server refused the authorisation</source>
        <translation>der X-Server hat die Anmeldung abgelehnt</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR, where its socket would be, is unset</source>
        <translation>XDG_RUNTIME_DIR, wo sein Socket läge, ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1 (%2)</source>
        <extracomment>%1 the socket, %2 the system&apos;s reason</extracomment>
        <translation>unter %1 antwortet kein Wayland-Compositor (%2)</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Die Datei wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The file is in use by another Kinetara window.</source>
        <translation>Die Datei wird von einem anderen Kinetara-Fenster verwendet.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The image list is empty.</source>
        <translation>Die Bilderliste ist leer.</translation>
    </message>
    <message>
        <source>It does not hold a slide delay.</source>
        <translation>Sie enthält keine Verzögerung zwischen den Bildern.</translation>
    </message>
    <message>
        <source>It is the file in which the wizard keeps its own data.</source>
        <translation>Es ist die Datei, in der der Assistent seine eigenen Daten hält.</translation>
    </message>
    <message>
        <source>It is a file the page is made from.</source>
        <translation>Es ist eine Datei, aus der die Seite entsteht.</translation>
    </message>
    <message>
        <source>It holds more than %1 images, more than a browser can show in one slideshow.</source>
        <extracomment>%1 the most images a slideshow can hold</extracomment>
        <translation>Sie enthält mehr als %1 Bilder, mehr als ein Browser in einer Diashow zeigen kann.</translation>
    </message>
    <message>
        <source>It is not a picture Kinetara can read, or the picture is damaged.</source>
        <translation>Es ist kein Bild, das Kinetara lesen kann, oder das Bild ist beschädigt.</translation>
    </message>
    <message>
        <source>It is not a folder.</source>
        <translation>Es ist kein Ordner.</translation>
    </message>
    <message>
        <source>It holds files that Kinetara did not put there; they could be lost.</source>
        <translation>Er enthält Dateien, die nicht von Kinetara stammen; sie könnten verloren gehen.</translation>
    </message>
    <message>
        <source>It holds a picture the page is made from.</source>
        <translation>Er enthält ein Bild, aus dem die Seite gemacht wird.</translation>
    </message>
    <message>
        <source>It was cancelled.</source>
        <translation>Es wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>Finish</name>
    <message>
        <source>The slideshow page could not be written.</source>
        <translation>Die Diashow-Seite konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The slideshow page was written to %1, but a scratch file could not be removed.</source>
        <extracomment>%1 the written page</extracomment>
        <translation>Die Diashow-Seite wurde nach %1 geschrieben, aber eine Zwischendatei konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The slideshow page was written to %1, but no program could open it.</source>
        <extracomment>%1 the written page</extracomment>
        <translation>Die Diashow-Seite wurde nach %1 geschrieben, aber kein Programm konnte sie öffnen.</translation>
    </message>
    <message>
        <source>The slideshow will show no picture for these images:

%1

Write the page anyway?</source>
        <extracomment>%1 one line per image, from the three below</extracomment>
        <translation>Die Diashow wird für diese Bilder nichts zeigen:

%1

Die Seite trotzdem schreiben?</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: there is no file %2</source>
        <extracomment>%1 the image text, %2 where a browser looks</extracomment>
        <translation>„%1“: Die Datei %2 gibt es nicht</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: there is no file %2, only %3, whose name differs in letter case (a web server will not find it either)</source>
        <extracomment>%1 the image text, %2 where a browser looks, %3 the file found</extracomment>
        <translation>„%1“: Die Datei %2 gibt es nicht, nur %3, deren Name sich in Groß- und Kleinschreibung unterscheidet (auch ein Webserver findet sie nicht)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: no file on this computer answers this address</source>
        <extracomment>%1 the image text</extracomment>
        <translation>„%1“: Keine Datei auf diesem Rechner entspricht dieser Adresse</translation>
    </message>
</context>
<context>
    <name>ImagePage</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>List1</source>
        <translation>Liste1</translation>
    </message>
    <message>
        <source>To add images, place the image of the path below and press the Add button. 
You need at least 2 images.</source>
        <translation>Geben Sie unten die Adresse eines Bildes ein und klicken Sie auf „Hinzufügen“. 
Sie brauchen mindestens 2 Bilder.</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>H&amp;och</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>R&amp;unter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>The image and path should be URL directory structure. 
E.g. 1. myimage.gif   E.g. 2. ../../myimage.gif E.g. 3. /folder/myimage.gif</source>
        <translation>Bild und Pfad folgen dem Aufbau einer URL. 
Bsp. 1. myimage.gif   Bsp. 2. ../../myimage.gif Bsp. 3. /ordner/myimage.gif</translation>
    </message>
    <message>
        <source>Kinetara - Image setting</source>
        <translation>Kinetara - Bildeinstellungen</translation>
    </message>
    <message>
        <source>The image list could not be saved.</source>
        <translation>Die Bilderliste konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;Add image files...</source>
        <extracomment>A menu command; &amp; marks the access letter.</extracomment>
        <translation>Bild&amp;dateien hinzufügen...</translation>
    </message>
    <message>
        <source>Drop image files here, or choose them with %1</source>
        <extracomment>%1 the shortcut of AddImageFilesCommand</extracomment>
        <translation>Bilddateien hierher ziehen oder mit %1 auswählen</translation>
    </message>
    <message>
        <source>Image file %1
The page will hold its address relative to the page&apos;s own folder.</source>
        <extracomment>%1 the file</extracomment>
        <translation>Bilddatei %1
Die Seite enthält ihre Adresse relativ zum Ordner der Seite.</translation>
    </message>
    <message>
        <source>Add image files</source>
        <translation>Bilddateien hinzufügen</translation>
    </message>
    <message>
        <source>Images (*.apng *.avif *.bmp *.gif *.ico *.jpeg *.jpg *.png *.svg *.webp)</source>
        <extracomment>An Open filter: keep the patterns in brackets.</extracomment>
        <translation>Bilder (*.apng *.avif *.bmp *.gif *.ico *.jpeg *.jpg *.png *.svg *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>An Open filter: keep the pattern in brackets.</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Image address</source>
        <translation>Bildadresse</translation>
    </message>
    <message>
        <source>Images of the slideshow</source>
        <translation>Bilder der Diashow</translation>
    </message>
    <message>
        <source>Only files can be added to the list. These were not added:

%1</source>
        <extracomment>%1 one line each</extracomment>
        <translation>Nur Dateien können in die Liste aufgenommen werden. Diese wurden nicht aufgenommen:

%1</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The heading of the column with each image&apos;s place in the slideshow: 1, 2, 3...</extracomment>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Image</source>
        <extracomment>The heading of the column with the image addresses.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;About Kinetara...</source>
        <extracomment>A window menu command; &amp; marks the access letter.</extracomment>
        <translation>Ü&amp;ber Kinetara...</translation>
    </message>
    <message>
        <source>You need at least 2 items.</source>
        <translation>Sie brauchen mindestens 2 Einträge.</translation>
    </message>
    <message>
        <source>Please place the proper image file name.</source>
        <translation>Bitte geben Sie einen gültigen Bilddateinamen ein.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <extracomment>A menu command of the image list: takes back its last change. &amp; marks the access letter.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>A menu command of the image list: makes the change Undo took back again.</extracomment>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Move u&amp;p</source>
        <extracomment>A menu command of the image list: the selected rows one row up. &amp; marks the access letter.</extracomment>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <extracomment>A menu command of the image list: the selected rows one row down.</extracomment>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Sort by &amp;name</source>
        <extracomment>A menu command of the image list. &amp; marks the access letter.</extracomment>
        <translation>Nach &amp;Namen sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;date taken</source>
        <extracomment>A menu command of the image list: by when each photo was taken.</extracomment>
        <translation>Nach Aufnahme&amp;zeit sortieren</translation>
    </message>
    <message>
        <source>Re&amp;verse order</source>
        <extracomment>A menu command of the image list: the last image first.</extracomment>
        <translation>Reihenfolge um&amp;kehren</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <extracomment>What a screen reader says of the larger picture; %1 the picture&apos;s file name.</extracomment>
        <translation>Vorschau von %1</translation>
    </message>
    <message>
        <source>No preview: the row leads to no picture that can be read.</source>
        <extracomment>Shown in place of a larger picture for a row that leads to no picture file.</extracomment>
        <translation>Keine Vorschau: Die Zeile führt zu keinem lesbaren Bild.</translation>
    </message>
    <message>
        <source>Pr&amp;eview</source>
        <extracomment>A menu command of the image list: a larger picture of the current row. &amp; marks the access letter.</extracomment>
        <translation>&amp;Vorschau</translation>
    </message>
</context>
<context>
    <name>ListMessage</name>
    <message>
        <source>and %1 more</source>
        <extracomment>%1 how many more. The last line of a list in a message, counting the items it has no room to name.</extracomment>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>&amp;Automatic</source>
        <translation>Au&amp;tomatisch</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Benutzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Select the option below. If you select Custom setting, you will need to set the speed, color, and border size.</source>
        <translation>Wählen Sie unten eine Option. Bei „Benutzerdefiniert“ legen Sie Geschwindigkeit, Farben und Rahmenbreiten selbst fest.</translation>
    </message>
    <message>
        <source>Automatic or Custom setting</source>
        <translation>Automatisch oder benutzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;Responsive page</source>
        <translation>&amp;Responsive Seite</translation>
    </message>
    <message>
        <source>Fits phones and large screens, waits for each picture, and adds keys, swipe and full screen.</source>
        <translation>Passt auf Smartphones und große Bildschirme, wartet auf jedes Bild und bietet Tasten, Wischen und Vollbild.</translation>
    </message>
</context>
<context>
    <name>PageCommand</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 the option</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>%1 the option</extracomment>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>no page to write: give one with -o PAGE</source>
        <extracomment>Keep &quot;-o PAGE&quot; as it is: it is the option to give.</extracomment>
        <translation>keine Seite zu schreiben: Geben Sie eine mit -o PAGE an</translation>
    </message>
    <message>
        <source>unknown speed &apos;%1&apos; (the speeds are %2)</source>
        <extracomment>%1 the speed given, %2 the speeds there are</extracomment>
        <translation>unbekannte Geschwindigkeit „%1“ (möglich sind %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a setting: give NAME=VALUE</source>
        <extracomment>%1 the text given</extracomment>
        <translation>„%1“ ist keine Einstellung: Geben Sie NAME=VALUE an</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos; (see --help for the names)</source>
        <extracomment>%1 the name given</extracomment>
        <translation>unbekannte Einstellung „%1“ (die Namen nennt --help)</translation>
    </message>
    <message>
        <source>the custom look needs all twenty settings; missing: %1</source>
        <extracomment>%1 the names, comma-separated</extracomment>
        <translation>das benutzerdefinierte Aussehen braucht alle zwanzig Einstellungen; es fehlen: %1</translation>
    </message>
    <message>
        <source>%1, line %2: not a NAME=VALUE setting</source>
        <extracomment>%1 the file, %2 the line number</extracomment>
        <translation>%1, Zeile %2: keine Einstellung NAME=VALUE</translation>
    </message>
    <message>
        <source>standard input can be read only once (--list - given twice)</source>
        <extracomment>kinetara-page: why nothing was written, and warnings.</extracomment>
        <translation>die Standardeingabe kann nur einmal gelesen werden (--list - zweimal angegeben)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 the file, %2 the system&apos;s reason</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>image addresses that lead to no file: %1; the page was not written (--strict)</source>
        <extracomment>%1 how many addresses lead nowhere</extracomment>
        <translation>Bildadressen, die zu keiner Datei führen: %1; die Seite wurde nicht geschrieben (--strict)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>%1 the warning</extracomment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Usage: kinetara-page -o PAGE [options] IMAGE...
Writes a slideshow page of the images to PAGE, the same page the kinetara
wizard writes. Each IMAGE file becomes an address relative to PAGE&apos;s folder.
Images show in the order they are given, whatever option gives them.

Options:
%1
Settings of the custom look (all twenty are needed):
%2
Exit status: 0 the page was written, 1 it was not, 2 a usage error.
</source>
        <extracomment>%1 the options, %2 the settings. Keep the option names, PAGE and IMAGE as they are.</extracomment>
        <translation>Aufruf: kinetara-page -o PAGE [Optionen] IMAGE...
Schreibt eine Diashow-Seite der Bilder nach PAGE, dieselbe Seite, die der
Assistent kinetara schreibt. Jede Datei IMAGE wird eine Adresse relativ zum
Ordner von PAGE. Die Bilder erscheinen in der angegebenen Reihenfolge, gleich
mit welcher Option sie angegeben sind.

Optionen:
%1
Einstellungen des benutzerdefinierten Aussehens (alle zwanzig sind nötig):
%2
Rückgabewert: 0 die Seite wurde geschrieben, 1 sie wurde nicht geschrieben,
2 ein Aufruffehler.
</translation>
    </message>
    <message>
        <source>the slideshow page to write</source>
        <translation>die zu schreibende Diashow-Seite</translation>
    </message>
    <message>
        <source>an image address exactly as the page holds it</source>
        <translation>eine Bildadresse, genau wie die Seite sie enthält</translation>
    </message>
    <message>
        <source>image addresses, one a line (- reads standard input)</source>
        <translation>Bildadressen, eine je Zeile (- liest die Standardeingabe)</translation>
    </message>
    <message>
        <source>very-slow, slow, moderate, fast or very-fast</source>
        <extracomment>The speed names stay in English: they are what the command line takes.</extracomment>
        <translation>very-slow, slow, moderate, fast oder very-fast</translation>
    </message>
    <message>
        <source>the delay between two slides in milliseconds</source>
        <translation>die Verzögerung zwischen zwei Bildern in Millisekunden</translation>
    </message>
    <message>
        <source>one setting of the custom look</source>
        <translation>eine Einstellung des benutzerdefinierten Aussehens</translation>
    </message>
    <message>
        <source>settings of the custom look, NAME=VALUE a line</source>
        <translation>Einstellungen des benutzerdefinierten Aussehens, NAME=VALUE je Zeile</translation>
    </message>
    <message>
        <source>write nothing when an address leads to no file</source>
        <translation>nichts schreiben, wenn eine Adresse zu keiner Datei führt</translation>
    </message>
    <message>
        <source>open the written page in the default browser</source>
        <translation>die geschriebene Seite im Standardbrowser öffnen</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version anzeigen</translation>
    </message>
    <message>
        <source>a color</source>
        <extracomment>The wizard&apos;s command line.. In kinetara-page --help, what a colour setting takes.</extracomment>
        <translation>eine Farbe</translation>
    </message>
    <message>
        <source>unknown page &apos;%1&apos; (the pages are %2)</source>
        <extracomment>%1 the kind given, %2 the kinds there are. The kinds stay in English: they are what the command line takes.</extracomment>
        <translation>unbekannte Seite „%1“ (möglich sind %2)</translation>
    </message>
    <message>
        <source>classic (the default) or responsive: a page that fits phones and large screens, with keys, swipe and full screen</source>
        <extracomment>Keep &quot;classic&quot; and &quot;responsive&quot;: they are what the command line takes.</extracomment>
        <translation>classic (Vorgabe) oder responsive: eine Seite, die auf Smartphones und große Bildschirme passt, mit Tasten, Wischen und Vollbild</translation>
    </message>
    <message>
        <source>--web-copies takes a number of pixels from %2 to %3, not &apos;%1&apos;</source>
        <extracomment>%1 the value given, %2 and %3 the smallest and largest number of pixels</extracomment>
        <translation>--web-copies nimmt eine Anzahl Pixel von %2 bis %3, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot make a web copy of %1: %2; nothing was written</source>
        <extracomment>%1 the picture, %2 the reason</extracomment>
        <translation>kann keine Webkopie von %1 machen: %2; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>making web copies: %1 of %2</source>
        <extracomment>A progress line. %1 the pictures done, %2 all of them</extracomment>
        <translation>Webkopien werden gemacht: %1 von %2</translation>
    </message>
    <message>
        <source>show image files through copies at most PIXELS on their longest side, in a folder beside the page</source>
        <extracomment>Keep PIXELS as it is.</extracomment>
        <translation>Bilddateien über Kopien zeigen, an der längsten Seite höchstens PIXELS groß, in einem Ordner neben der Seite</translation>
    </message>
    <message>
        <source>%1 of the pictures would take longer than a slide&apos;s %2 seconds to arrive over an ordinary connection of %3/s; --web-copies PIXELS makes web-sized copies of image files</source>
        <extracomment>%1 how many pictures, %2 a slide&apos;s time in seconds, %3 a data size (&quot;2.5 MB&quot;). Keep --web-copies and PIXELS as they are.</extracomment>
        <translation>%1 der Bilder bräuchten über eine gewöhnliche Verbindung mit %3/s länger als die %2 Sekunden eines Dias; --web-copies PIXELS erstellt webgerechte Kopien der Bilddateien</translation>
    </message>
    <message>
        <source>--caption follows the image file or --address it describes</source>
        <translation>--caption folgt auf die Bilddatei oder --address, die es beschreibt</translation>
    </message>
    <message>
        <source>the caption of the image just before, which the responsive page shows and names it by; there, image files bring their own (XMP title or description, IPTC caption, EXIF description) and a list line may give one after a TAB</source>
        <extracomment>Keep TAB as it is.</extracomment>
        <translation>die Bildunterschrift des Bildes direkt davor, die die anpassungsfähige Seite zeigt und als seinen Namen nutzt; dort bringen Bilddateien ihre eigene mit (XMP-Titel oder -Beschreibung, IPTC-Bildunterschrift, EXIF-Beschreibung), und eine Listenzeile kann eine nach einem TAB angeben</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>An image address cannot hold a line break.</source>
        <translation>Eine Bildadresse darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>A slideshow can hold at most %1 images, and the list holds %2. Remove some before you go on.</source>
        <extracomment>%1 the limit, %2 the list&apos;s length</extracomment>
        <translation>Eine Diashow kann höchstens %1 Bilder enthalten, die Liste enthält %2. Entfernen Sie einige, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>The color for &quot;%1&quot; cannot hold any of ; { } &lt; &gt; &apos; &quot; \ or a line break, nor /* or an unbalanced bracket.</source>
        <extracomment>%1 the setting</extracomment>
        <translation>Die Farbe für „%1“ darf keines der Zeichen ; { } &lt; &gt; &apos; &quot; \ und keinen Zeilenumbruch enthalten, auch kein /* und keine unausgeglichene Klammer.</translation>
    </message>
    <message>
        <source>the delay &apos;%1&apos; is not a number of milliseconds in decimal digits</source>
        <extracomment>%1 the delay given</extracomment>
        <translation>die Verzögerung „%1“ ist keine Zahl von Millisekunden in Dezimalziffern</translation>
    </message>
    <message>
        <source>%1 cannot be &apos;%2&apos; (the sizes are %3)</source>
        <extracomment>%1 the setting, %2 the value given, %3 the sizes there are</extracomment>
        <translation>%1 kann nicht „%2“ sein (möglich sind %3)</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Place the path (including file name) where you want to save the file. Click on Finish to save and finish the wizard.</source>
        <translation>Geben Sie den Pfad (mit Dateinamen) an, unter dem die Datei gespeichert wird. „Fertig stellen“ speichert sie und beendet den Assistenten.</translation>
    </message>
    <message>
        <source>Example: 

C:\tempkinetara.htm</source>
        <translation>Beispiel: 

C:\tempkinetara.htm</translation>
    </message>
    <message>
        <source>The place where you save the file</source>
        <translation>Speicherort der Datei</translation>
    </message>
    <message>
        <source>Path and file name of the page</source>
        <translation>Pfad und Dateiname der Seite</translation>
    </message>
    <message>
        <source>Choose the path and file name of the page</source>
        <translation>Pfad und Dateinamen der Seite wählen</translation>
    </message>
    <message>
        <source>HTML Files (*.htm)</source>
        <extracomment>A Save As filter: keep the pattern in brackets.</extracomment>
        <translation>HTML-Dateien (*.htm)</translation>
    </message>
    <message>
        <source> HTML files (*.html)</source>
        <extracomment>What a screen reader calls the controls that no label names alone.. A Save As filter: keep the pattern in brackets. The leading blank is part of the original text.</extracomment>
        <translation> HTML-Dateien (*.html)</translation>
    </message>
    <message>
        <source>You must give the path and file name to save the file.</source>
        <translation>Geben Sie Pfad und Dateinamen an, um die Datei zu speichern.</translation>
    </message>
    <message>
        <source>Copies of the picture files, upright and without the place they were taken, in a folder beside the page.</source>
        <translation>Kopien der Bilddateien, aufrecht und ohne den Aufnahmeort, in einem Ordner neben der Seite.</translation>
    </message>
    <message>
        <source>Longest side of the copies</source>
        <translation>Längste Seite der Kopien</translation>
    </message>
    <message>
        <source>%1 px</source>
        <extracomment>An item of the list of sizes. %1 a number of pixels</extracomment>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>Making web-sized copies of the pictures…</source>
        <translation>Webgerechte Kopien der Bilder werden erstellt …</translation>
    </message>
    <message>
        <source>The web-sized copies could not be made, so the page was not written.</source>
        <translation>Die webgerechten Kopien konnten nicht erstellt werden, daher wurde die Seite nicht geschrieben.</translation>
    </message>
    <message>
        <source>The web-sized copies made before could not be put back in their place.</source>
        <translation>Die zuvor erstellten webgerechten Kopien konnten nicht an ihren Platz zurückgelegt werden.</translation>
    </message>
    <message>
        <source>%1 of the pictures would take longer than a slide&apos;s %2 seconds to arrive over an ordinary connection of %3/s.

Make web-sized copies of the picture files?</source>
        <extracomment>%1 how many pictures, %2 a slide&apos;s time in seconds, %3 a data size (&quot;2.5 MB&quot;)</extracomment>
        <translation>%1 der Bilder bräuchten über eine gewöhnliche Verbindung mit %3/s länger als die %2 Sekunden eines Dias, um anzukommen.

Webgerechte Kopien der Bilddateien erstellen?</translation>
    </message>
    <message>
        <source>&amp;Web-sized copies</source>
        <translation>&amp;Webgerechte Kopien</translation>
    </message>
    <message>
        <source>Longest &amp;side:</source>
        <translation>Längste &amp;Seite:</translation>
    </message>
</context>
<context>
    <name>SpeedPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Select the speed for the slide.</source>
        <translation>Wählen Sie die Geschwindigkeit der Diashow.</translation>
    </message>
    <message>
        <source>Kinetara - Speed setting</source>
        <translation>Kinetara - Geschwindigkeit</translation>
    </message>
    <message>
        <source>The slide speed could not be saved.</source>
        <translation>Die Geschwindigkeit konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Please choose the speed. </source>
        <extracomment>The blank at the end is part of the original text.</extracomment>
        <translation>Bitte wählen Sie die Geschwindigkeit. </translation>
    </message>
    <message>
        <source>Very slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Sehr schnell</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>&amp;Close</source>
        <extracomment>The window menu&apos;s command that closes the window; &amp; marks the access letter.</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
</context>
</TS>
