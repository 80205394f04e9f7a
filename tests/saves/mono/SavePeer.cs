// The other side of the save round-trip test: the runtime's own binary serialiser.
//   SavePeer.exe reserialize IN OUT   each IN/*.save is deserialised; OUT gets NAME.json (its
//                                     values) and NAME (it serialised again), or NAME.error
//   SavePeer.exe write OUT            writes records made here as OUT/CASE.save + CASE.json
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

static class SavePeer
{
    static int Main(string[] args)
    {
        if (args.Length == 3 && args[0] == "reserialize")
            return Reserialize(args[1], args[2]);
        if (args.Length == 2 && args[0] == "write")
            return WriteCases(args[1]);
        Console.Error.WriteLine("usage: SavePeer.exe reserialize IN OUT | write OUT");
        return 2;
    }

    static int Reserialize(string inDir, string outDir)
    {
        Directory.CreateDirectory(outDir);
        foreach (string path in Directory.GetFiles(inDir, "*.save").OrderBy(p => p, StringComparer.Ordinal))
        {
            string name = Path.GetFileName(path);
            try
            {
                object record;
                using (var input = File.OpenRead(path))
                    record = new BinaryFormatter().Deserialize(input);
                File.WriteAllText(Path.Combine(outDir, name + ".json"), Json(record));
                using (var output = File.Create(Path.Combine(outDir, name)))
                    new BinaryFormatter().Serialize(output, record);
            }
            catch (Exception e)
            {
                File.WriteAllText(Path.Combine(outDir, name + ".error"), e.ToString());
            }
        }
        return 0;
    }

    static void Write(string outDir, string name, object record)
    {
        using (var output = File.Create(Path.Combine(outDir, name + ".save")))
            new BinaryFormatter().Serialize(output, record);
        File.WriteAllText(Path.Combine(outDir, name + ".json"), Json(record));
    }

    // Records as the game's code leaves them: lists grown by adding, dictionaries changed in
    // place (overwritten and removed keys), so capacities and versions are not the minimal ones.
    static int WriteCases(string outDir)
    {
        Directory.CreateDirectory(outDir);
        Write(outDir, "coin-defaults", new Core.VN_Coinsystem_CoinSaveData());
        Write(outDir, "coin", new Core.VN_Coinsystem_CoinSaveData { coinAmount = -2147483648 });
        Write(outDir, "pending-reward", new Core.VN_Coinsystem_PendingRewardSaveData { coinAmount = 300 });
        Write(outDir, "main-progression", new Core.VN_ProgressionSystem_MainProgressionSaveData { mainProgression = 41 });

        var cores = new Core.VN_ProgressionSystem_CoreProgressionsSaveData();
        Write(outDir, "core-progressions-defaults", cores);
        cores = new Core.VN_ProgressionSystem_CoreProgressionsSaveData();
        cores.coreProgressions["Core_Soap"] = 3;
        cores.coreProgressions["Core_Vip"] = 1;
        cores.coreProgressions["Core_Soap"] = 4;
        cores.coreProgressions["Küche_" + new string('x', 140)] = 7;
        Write(outDir, "core-progressions", cores);

        Write(outDir, "settings", new Core.SettingsSaveData.VN_SavingSystem_SettingsSaveData { isMute = true, hapticsOn = false });
        Write(outDir, "upgradable", new Game.Morvane.Upgrades.UpgradableSaveData { upgradeCount = 12 });

        var vip = new BaseProject.VipLevels.VN_VipLevels_PlayedVipLevelsData();
        Write(outDir, "played-vip-levels-defaults", vip);
        vip = new BaseProject.VipLevels.VN_VipLevels_PlayedVipLevelsData();
        foreach (int level in new[] { 4, 9, 15, 22, 30 })
            vip.playedVipLevels.Add(level);
        Write(outDir, "played-vip-levels", vip);

        var store = new BaseProject.StoreSystem.VN_StoreSystem_UpgradeSaveData();
        for (int i = 0; i < 9; ++i)
            store.upgradeLevels["Room0_Item" + i] = i * 2;
        store.upgradeLevels.Remove("Room0_Item3");
        store.upgradeLevels["寝室"] = 5;
        Write(outDir, "store-upgrades", store);

        var rooms = new BaseProject.StoreSystem.RoomUnlockData();
        rooms.isRoomsUnlocked[0] = true;
        rooms.isRoomsUnlocked[-3] = false;
        rooms.isRoomsUnlocked[17] = true;
        Write(outDir, "room-unlocks", rooms);

        var tutorial = new Morvane.Tavrin.Store.Tutorial.StoreOpenSaveData();
        tutorial.isTutorialAtIndexCompleted[1] = true;
        Write(outDir, "store-open", tutorial);

        Write(outDir, "analytics-defaults", new BaseProject.SDK.VN_Analytics_AnalyticsData());
        var analytics = new BaseProject.SDK.VN_Analytics_AnalyticsData();
        analytics.regularMission.missionID = 58;
        analytics.regularMission.isMissionEnded = false;
        analytics.vipMission.missionID = 3;
        Write(outDir, "analytics", analytics);

        Write(outDir, "notifications", new NotificationVorlan.SavingSystem.NotificationsData { version = 2, theIndexOfTheLastNotification = 6 });

        Write(outDir, "texture-defaults", new PhotoSystem.Scripts.Data.VN_Photo_TextureSaveData());
        var pixels = new byte[300];
        for (int i = 0; i < pixels.Length; ++i)
            pixels[i] = (byte)(i * 7);
        Write(outDir, "texture", new PhotoSystem.Scripts.Data.VN_Photo_TextureSaveData { rawTextureData = pixels, width = 10, height = 10 });
        return 0;
    }

    // {"class": full name, "fields": {...}} with the fields in the JSON shape of the game's
    // save dump: lists as arrays, dictionaries as objects, byte arrays as base64.
    static string Json(object record)
    {
        return "{\"class\": " + Quote(record.GetType().FullName) + ", \"fields\": " + Fields(record) + "}";
    }

    static string Fields(object value)
    {
        var parts = new List<string>();
        foreach (FieldInfo field in value.GetType().GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic))
            parts.Add(Quote(field.Name) + ": " + Value(field.GetValue(value)));
        return "{" + string.Join(", ", parts) + "}";
    }

    static string Value(object value)
    {
        if (value == null)
            return "null";
        if (value is bool)
            return (bool)value ? "true" : "false";
        if (value is int)
            return ((int)value).ToString(CultureInfo.InvariantCulture);
        if (value is float)
            return ((float)value).ToString("R", CultureInfo.InvariantCulture);
        if (value is string)
            return Quote((string)value);
        if (value is byte[])
            return Quote(Convert.ToBase64String((byte[])value));
        if (value is IDictionary)
        {
            var parts = new List<string>();
            foreach (DictionaryEntry entry in (IDictionary)value)
                parts.Add(Quote(Convert.ToString(entry.Key, CultureInfo.InvariantCulture)) + ": " + Value(entry.Value));
            return "{" + string.Join(", ", parts) + "}";
        }
        if (value is IList)
        {
            var parts = new List<string>();
            foreach (object item in (IList)value)
                parts.Add(Value(item));
            return "[" + string.Join(", ", parts) + "]";
        }
        return Fields(value);
    }

    static string Quote(string text)
    {
        var out_ = new StringBuilder("\"");
        foreach (char c in text)
        {
            if (c == '"' || c == '\\')
                out_.Append('\\').Append(c);
            else if (c < ' ')
                out_.AppendFormat("\\u{0:x4}", (int)c);
            else
                out_.Append(c);
        }
        return out_.Append('"').ToString();
    }
}
