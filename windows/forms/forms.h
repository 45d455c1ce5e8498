#pragma once
// The windows of the program, each reachable through one global variable.
// The main block creates them all at start, in the order of
// app/windows.cpp, the main window first; they live until the program ends
// and are shown and hidden, never created on demand. A window reaches
// another only through these variables.

class TForm1;
class Tinfo;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm9;
class TForm10;
class TForm12;
class TForm13;
class TForm14;
class TForm15;
class TForm16;
class TForm17;
class TForm20;
class TForm21;
class TForm22;
class TForm24;
class TForm27;
class TForm30;
class TForm33;
class TForm35;
class TForm47;
class Tform45;

extern TForm1* Form1;    // main window
extern Tinfo* info;      // about box
extern TForm12* Form12;  // participant entry
extern TForm14* Form14;  // add-driver form
extern TForm15* Form15;  // start-number change
extern TForm4* Form4;    // event settings
extern TForm9* Form9;    // time correction
extern TForm3* Form3;    // club management
extern TForm21* Form21;  // club rename
extern TForm22* Form22;  // driver database
extern TForm24* Form24;  // team scoring
extern TForm20* Form20;  // new club
extern TForm27* Form27;  // driver edit
extern TForm30* Form30;  // new club from the driver edit
extern TForm35* Form35;
extern TForm47* Form47;  // network set-up
extern TForm16* Form16;  // club name correction
extern TForm13* Form13;  // club assignment
extern TForm17* Form17;  // class change
extern TForm2* Form2;    // start-number draw
extern TForm33* Form33;  // event-log viewer
extern TForm5* Form5;    // driver correction
extern TForm6* Form6;    // info screen
extern Tform45* form45;  // port dialog
extern TForm10* Form10;  // participant name search
